/*
 * Defines the developer diagnostics logging category declared in the private header.
 */
#include "cmdforge_log_p.h"

Q_LOGGING_CATEGORY(lcCmdforge, "brenvo.cmdforge")
