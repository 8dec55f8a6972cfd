#ifndef FLASHDESK_BIZLINK_P_H
#define FLASHDESK_BIZLINK_P_H

class biz_CMDSWork;

namespace bizlink {
// The one working queue object of the process (made by the link control), or null.
biz_CMDSWork *sharedWork();
} // namespace bizlink

#endif
