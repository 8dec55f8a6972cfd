/*
 * Picks export when building the queue library, import otherwise.
 */
#ifndef QUEUEHALL_GLOBAL_H
#define QUEUEHALL_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(QUEUEHALL_LIBRARY)
#  define QUEUEHALL_EXPORT Q_DECL_EXPORT
#else
#  define QUEUEHALL_EXPORT Q_DECL_IMPORT
#endif

#endif
