#include "bizlink_p.h"

namespace bizlink {
biz_CMDSWork *sharedWork()
{
    return nullptr; // replaced by the link control's queue object once it exists
}
} // namespace bizlink
