/*
 * Marks the library's classes as exported when it is built, imported otherwise.
 */
#ifndef BRENVOSHELL_GLOBAL_H
#define BRENVOSHELL_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(BRENVOSHELL_LIBRARY)
#  define BRENVOSHELL_EXPORT Q_DECL_EXPORT
#else
#  define BRENVOSHELL_EXPORT Q_DECL_IMPORT
#endif

#endif
