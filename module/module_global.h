/*
 * Gives MODULE_EXPORT export linkage when MODULE_LIBRARY is defined and import linkage otherwise.
 */
#ifndef MODULE_GLOBAL_H
#define MODULE_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(MODULE_LIBRARY)
#  define MODULE_EXPORT Q_DECL_EXPORT
#else
#  define MODULE_EXPORT Q_DECL_IMPORT
#endif

#endif
