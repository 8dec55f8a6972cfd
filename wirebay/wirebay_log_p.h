#ifndef WIREBAY_LOG_P_H
#define WIREBAY_LOG_P_H

#include <QLoggingCategory>

// Diagnostics of this library for its developers ("brenvo.wirebay"); the lines the system
// writes by design go to the plain debug stream.
Q_DECLARE_LOGGING_CATEGORY(lcWirebay)

#endif
