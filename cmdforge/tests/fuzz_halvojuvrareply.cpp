/*
 * Splits one fuzzer input into a frame and a data block, decodes the frame, parses the reply and
 * checks the two results against each other; LLVMFuzzerTestOneInput aborts on any broken check so
 * the fuzzer keeps that input.
 */
#include "fuzz_halvojuvrareply.h"

#include "halvojuvrareply.h"

#include <QByteArray>

#include <cstdlib>

using namespace cmdforge;

bool checkHalvoJuvraReplyInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return true;
    // The length byte is clamped to what follows it: data[0] = 10 with size 4 gives a 3-byte frame
    // and an empty block.
    const size_t frameSize = qMin<size_t>(data[0], size - 1);
    const QByteArray frame(reinterpret_cast<const char *>(data + 1), int(frameSize));
    const QByteArray block(reinterpret_cast<const char *>(data + 1 + frameSize), int(size - 1 - frameSize));

    const HalvoJuvraFrame decoded = decodeHalvoJuvraFrame(frame);
    if (decoded.isReply != frame.startsWith("<F"))
        return false;
    const model_Protocoldata &d = decoded.record;
    if (d.CHKSUM != quint8(d.ADDR + d.SN + d.CMD + d.DAT1 + d.DAT2 + d.DAT3 + d.DAT4))
        return false;
    if (!decoded.isReply && (d.CMD != 0 || d.ADDR != 0 || d.SN != 0))
        return false;

    const HalvoJuvraReply r = parseHalvoJuvraReply(block, frame);
    // A rejected reply must carry no block.
    if (r.verdict != HalvoJuvraVerdict::Accepted)
        return r.reply.arryDatablock.isEmpty();
    return r.length > 0 && r.length <= 0xFFFF && r.reply.arryDatablock == block.left(r.length)
           && r.reply.arryDatablock.size() == r.length && (!decoded.isReply || decoded.sumMatches);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!checkHalvoJuvraReplyInput(data, size))
        std::abort();
    return 0;
}
