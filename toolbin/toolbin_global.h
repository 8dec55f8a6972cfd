/*
 * Marks exported symbols: export when TOOLBIN_LIBRARY is defined, otherwise import.
 */
#ifndef TOOLBIN_GLOBAL_H
#define TOOLBIN_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(TOOLBIN_LIBRARY)
#  define TOOLBIN_EXPORT Q_DECL_EXPORT
#else
#  define TOOLBIN_EXPORT Q_DECL_IMPORT
#endif

#endif
