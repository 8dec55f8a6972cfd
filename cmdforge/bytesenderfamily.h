#ifndef BYTESENDERFAMILY_H
#define BYTESENDERFAMILY_H

#include "cmdforge_global.h"

#include "senderfamily.h"

namespace cmdforge {

// The sender members of the command sets whose sender is the byte-form `f_SendCmd` and whose
// family holds only the sum, the block copy, addToQueue and the search beside it: those of
// SenderFamily<P>, under the same profile. The class's source unit instantiates both.
template <class P>
class CMDFORGE_EXPORT ByteSenderFamily : private SenderFamily<P>
{
public:
    void f_SendCmd(int timeout, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, uchar *buf, int len);
    using SenderFamily<P>::addToQueue;
    using SenderFamily<P>::searchDeivce;
    using SenderFamily<P>::setCheckSum;
    using SenderFamily<P>::getBlock;
};

} // namespace cmdforge

#endif
