#ifndef RENEWDESK_P_H
#define RENEWDESK_P_H

#include "renewdesk_global.h"

#include <functional>

namespace renewdesk {

// Replaces what the controls call to end the application once a package has started
// (QCoreApplication::quit by default); an empty handler restores the default.
RENEWDESK_EXPORT void setQuitHandler(std::function<void()> handler);

} // namespace renewdesk

#endif
