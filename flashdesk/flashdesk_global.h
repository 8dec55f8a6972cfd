/*
 * Exports the library's symbols when FLASHDESK_LIBRARY is defined and imports them otherwise.
 */
#ifndef FLASHDESK_GLOBAL_H
#define FLASHDESK_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(FLASHDESK_LIBRARY)
#  define FLASHDESK_EXPORT Q_DECL_EXPORT
#else
#  define FLASHDESK_EXPORT Q_DECL_IMPORT
#endif

#endif
