/*
 * Exports the library's symbols while building it, and imports them otherwise.
 */
#ifndef CMDFORGE_GLOBAL_H
#define CMDFORGE_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(CMDFORGE_LIBRARY)
#  define CMDFORGE_EXPORT Q_DECL_EXPORT
#else
#  define CMDFORGE_EXPORT Q_DECL_IMPORT
#endif

#endif
