#ifndef TOOLBIN_LOG_P_H
#define TOOLBIN_LOG_P_H

#include <QLoggingCategory>

// Diagnostics of this library for its developers ("brenvo.toolbin"); the lines the system
// writes by design go to the plain debug stream.
Q_DECLARE_LOGGING_CATEGORY(lcToolbin)

#endif
