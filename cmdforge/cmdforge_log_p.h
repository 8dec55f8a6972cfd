#ifndef CMDFORGE_LOG_P_H
#define CMDFORGE_LOG_P_H

#include <QLoggingCategory>

// Diagnostics of this library for its developers ("brenvo.cmdforge"); the lines the system
// writes by design go to the plain debug stream.
Q_DECLARE_LOGGING_CATEGORY(lcCmdforge)

#endif
