#ifndef BYTESENDERFAMILY_IMPL_P_H
#define BYTESENDERFAMILY_IMPL_P_H

// Member definitions of ByteSenderFamily; included only by the source unit that instantiates it.

#include "bytesenderfamily.h"
#include "senderfamily_impl_p.h"

namespace cmdforge {

template <class P>
void ByteSenderFamily<P>::f_SendCmd(int timeout, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4,
                                    uchar *buf, int len)
{
    SenderFamily<P>::f_SendCmd(timeout, cmd, dat1, dat2, dat3, dat4, buf, len);
}

} // namespace cmdforge

#endif
