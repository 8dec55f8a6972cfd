/*
 * Gives the transport interface its out-of-line constructor, which creates the QObject without a
 * parent, and its destructor.
 */
#include "icorebase.h"

ICoreBase::ICoreBase()
    : QObject(nullptr)
{
}

ICoreBase::~ICoreBase() = default;
