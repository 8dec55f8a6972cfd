#ifndef BYTESENDERFAMILY_H
#define BYTESENDERFAMILY_H

#include "cmdforge_global.h"

#include "senderfamily.h"

namespace cmdforge {

// The sender members of the command sets whose sender is the byte-form `f_SendCmd` and whose
// family holds only the sum, the block copy and addToQueue beside it. Its profile comes from
// SenderTraits<P>, as for SenderFamily; the class's source unit instantiates it.
template <class P>
class CMDFORGE_EXPORT ByteSenderFamily
{
public:
    void f_SendCmd(int timeout, uchar cmd, uchar dat1, uchar dat2, uchar dat3, uchar dat4, uchar *buf, int len);
    void addToQueue(model_Protocoldata data);
    void searchDeivce(P p);
    void setCheckSum(uchar *buf, int n);
    QByteArray getBlock(uchar *data, int len);

protected:
    static CommandSetSender sender() { return CommandSetSender(SenderTraits<P>::profile); }
};

} // namespace cmdforge

#endif
