/*
 * Chooses export or import linkage for the library's classes, depending on RENEWDESK_LIBRARY.
 */
#ifndef RENEWDESK_GLOBAL_H
#define RENEWDESK_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(RENEWDESK_LIBRARY)
#  define RENEWDESK_EXPORT Q_DECL_EXPORT
#else
#  define RENEWDESK_EXPORT Q_DECL_IMPORT
#endif

#endif
