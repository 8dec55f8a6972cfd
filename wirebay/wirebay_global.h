/*
 * Defines WIREBAY_EXPORT as export when WIREBAY_LIBRARY is defined, otherwise import.
 */
#ifndef WIREBAY_GLOBAL_H
#define WIREBAY_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(WIREBAY_LIBRARY)
#  define WIREBAY_EXPORT Q_DECL_EXPORT
#else
#  define WIREBAY_EXPORT Q_DECL_IMPORT
#endif

#endif
