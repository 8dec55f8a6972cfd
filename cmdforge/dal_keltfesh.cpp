/*
 * Implements the Kelt Fesh command set: single commands go through keltCmd and data blocks through
 * keltBlock. The H.264 and clock blocks are built here from arrays held in the model. Reads use
 * command 0xF1 with group 0x20 and the same item byte the matching setter writes.
 */
#include "dal_keltfesh.h"

using namespace cmdforge;

// The impl headers below are included after this specialization because a specialization must be
// declared before any template that reads it is instantiated.
template <>
struct cmdforge::SenderTraits<model_feshparam>
{
    static constexpr SenderProfile profile{-1, SendGate::Open, SendPause::After, nullptr, false};
};

#include "bytesenderfamily_impl_p.h"
#include "keltcommands_impl_p.h"

// These explicit instantiations pair with the extern declarations in the header, so other units
// link to this one copy instead of instantiating their own.
template class cmdforge::ByteSenderFamily<model_feshparam>;
template class cmdforge::KeltCommands<model_feshparam>;
template class cmdforge::KeltNetworkCommands<model_feshparam>;

namespace {

using namespace keltblocks;

// The H.264 output block (20 bytes) from the 13 bytes of one output: four zero bytes, bytes
// 6-9, 11, 12, 10 twice, width and height as held, then 00 08 02. Bytes 4-5 are not sent.
QByteArray h264Output(const quint8 (&o)[13])
{
    return exact(20, [&](BlockWriter &w) {
        // The lambda writes 19 bytes: 4 zeros, 4 from byte 6, four single bytes, 4 from byte 0 and
        // three constants.
        w.fill(0, 4).bytes(o + 6, 4).u8(o[11]).u8(o[12]).u8(o[10]).u8(o[10]);
        w.bytes(o + 0, 4).u8(0x00).u8(0x08).u8(0x02);
    });
}

} // namespace

dal_keltfesh::dal_keltfesh() = default;
dal_keltfesh::~dal_keltfesh() = default;

void dal_keltfesh::setDHCP(model_feshparam p) { keltCmd(p, 0x8E, 0x02, p.nDHCP); }
void dal_keltfesh::getDHCP(model_feshparam p) { keltCmd(p, 0x8E, 0x03); }

void dal_keltfesh::setOutputH264_1(model_feshparam p) { keltBlock(p, 0x20, 0x01, h264Output(p.nH264Out1)); }
void dal_keltfesh::setOutputH264_2(model_feshparam p) { keltBlock(p, 0x20, 0x04, h264Output(p.nH264Out2)); }
void dal_keltfesh::setClockInfo(model_feshparam p) { keltBlock(p, 0x20, 0x07, summed(p.nClockInfo, 8)); }
void dal_keltfesh::setOutputInfo(model_feshparam) {}

void dal_keltfesh::setWebAddress(model_feshparam p)
{
    const QString *texts[] = {&p.strWebAddress, &p.strWebAddress2};
    const int items[] = {0x31, 0x34};
    for (int i = 0; i < 2; ++i) {
        // Each address is built and queued before the next, item 0x31 first. The device therefore
        // receives them in the same order getWebAddress reads them.
        const QByteArray block = textWithSuffix(*texts[i], p.nWebAddressTail[i]);
        qDebug().noquote() << QStringLiteral("---setWebAddress()") << int(p.nWebAddressTail[i]);
        keltBlock(p, 0x20, items[i], block);
    }
}

void dal_keltfesh::getOutputH264_1(model_feshparam p) { keltCmd(p, 0xF1, 0x20, 0x01); }
void dal_keltfesh::getOutputH264_2(model_feshparam p) { keltCmd(p, 0xF1, 0x20, 0x04); }
void dal_keltfesh::getInputInfo(model_feshparam p) { keltCmd(p, 0xF1, 0x20, 0x05); }
void dal_keltfesh::getOutputInfo(model_feshparam p) { keltCmd(p, 0xF1, 0x20, 0x06); }
void dal_keltfesh::getClockInfo(model_feshparam p) { keltCmd(p, 0xF1, 0x20, 0x07); }
void dal_keltfesh::getWebAddress(model_feshparam p)
{
    keltCmd(p, 0xF1, 0x20, 0x31);
    keltCmd(p, 0xF1, 0x20, 0x34);
}
