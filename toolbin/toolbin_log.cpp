/*
 * Defines the lcToolbin logging category declared in the private header.
 */
#include "toolbin_log_p.h"

Q_LOGGING_CATEGORY(lcToolbin, "brenvo.toolbin")
