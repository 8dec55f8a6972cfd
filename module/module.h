#ifndef MODULE_H
#define MODULE_H

#include "module_global.h"

// Names the records library.
class MODULE_EXPORT Module
{
public:
    Module();
};

#endif
