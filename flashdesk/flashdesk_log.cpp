/*
 * Defines lcFlashdesk, the logging category that the library's debug output goes through.
 */
#include "flashdesk_log_p.h"

Q_LOGGING_CATEGORY(lcFlashdesk, "brenvo.flashdesk")
