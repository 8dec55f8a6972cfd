/*
 * Defines the logging category whose declaration lives in wirebay_log_p.h.
 */
#include "wirebay_log_p.h"

Q_LOGGING_CATEGORY(lcWirebay, "brenvo.wirebay")
