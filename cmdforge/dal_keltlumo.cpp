/*
 * Implements the Kelt Lumo command set over CmdforgeBase. Plain settings go through keltCmd, and
 * the stream addresses, HDMI outputs and display picture go as blocks through keltBlock. Every
 * read is a 0xF1 command in group 0x20 naming the item its setter writes. The sixteen stream
 * addresses share setUrl and getUrl, which map a channel and slot to one item byte.
 */
#include "dal_keltlumo.h"

using namespace cmdforge;

// The sending step of CmdforgeBase: no stamp, no gate, 10 ms after the push.
template <>
struct cmdforge::SenderTraits<model_lumoparam>
{
    static constexpr SenderProfile profile{-1, SendGate::Open, SendPause::After, nullptr, false};
};

#include "keltcommands_impl_p.h"

// No ByteSenderFamily is instantiated here, since this class takes its sending from CmdforgeBase
// instead.
template class cmdforge::KeltCommands<model_lumoparam>;
template class cmdforge::KeltNetworkCommands<model_lumoparam>;

namespace {

using namespace keltblocks;

// The HDMI output block (9 bytes): the seven bytes of the output as held, 0x00, the sum.
QByteArray hdmiOutput(const quint8 (&o)[7])
{
    // The lambda writes eight bytes; the ninth, the sum, is not written by it.
    return exact(9, [&](BlockWriter &w) { w.bytes(o, 7).u8(0x00); });
}

// DAT2 of stream address n of channel c.
int urlItem(int channel, int n) { return (channel == 0 ? 0x08 : 0x18) + n; }

} // namespace

dal_keltlumo::dal_keltlumo() = default;
dal_keltlumo::~dal_keltlumo() = default;

// Each call builds a new sender from the same profile as the commands and passes the model's
// timeout to its search.
void dal_keltlumo::searchDeivce(model_lumoparam p) { CommandSetSender(SenderTraits<model_lumoparam>::profile).search(p.nTimeOut); }

// Each set and its get differ by one in the byte after 0x78: 0x20/0x21 for network configuration
// and 0x22/0x23 for HDMI.
void dal_keltlumo::setNetConfMode(model_lumoparam p) { keltCmd(p, 0x78, 0x20, p.nNetConfMode); }
void dal_keltlumo::getNetConfMode(model_lumoparam p) { keltCmd(p, 0x78, 0x21); }
void dal_keltlumo::set_HDMI_ConfMode(model_lumoparam p) { keltCmd(p, 0x78, 0x22, p.nHDMIConfMode); }
void dal_keltlumo::get_HDMI_ConfMode(model_lumoparam p) { keltCmd(p, 0x78, 0x23); }

// The text and its suffix come from the same channel and slot as the item byte. For example,
// set_HDMI1_Url3 uses strHDMI1Url[3], nHDMI1Url[3] and item 0x18 + 3 = 0x1B. Any channel other
// than 0 selects the HDMI1 arrays and base 0x18. The wrappers pass only channels 0 or 1 and slots
// 0 to 7, giving items 0x08-0x0F and 0x18-0x1F.
void dal_keltlumo::setUrl(const model_lumoparam &p, int channel, int n)
{
    const QString &text = channel == 0 ? p.strHDMI0Url[n] : p.strHDMI1Url[n];
    const quint8 suffix = channel == 0 ? p.nHDMI0Url[n] : p.nHDMI1Url[n];
    keltBlock(p, 0x20, urlItem(channel, n), textWithSuffix(text, suffix));
}
void dal_keltlumo::getUrl(const model_lumoparam &p, int channel, int n) { keltCmd(p, 0xF1, 0x20, urlItem(channel, n)); }

void dal_keltlumo::set_HDMI0_Url0(model_lumoparam p) { setUrl(p, 0, 0); }
void dal_keltlumo::set_HDMI0_Url1(model_lumoparam p) { setUrl(p, 0, 1); }
void dal_keltlumo::set_HDMI0_Url2(model_lumoparam p) { setUrl(p, 0, 2); }
void dal_keltlumo::set_HDMI0_Url3(model_lumoparam p) { setUrl(p, 0, 3); }
void dal_keltlumo::set_HDMI0_Url4(model_lumoparam p) { setUrl(p, 0, 4); }
void dal_keltlumo::set_HDMI0_Url5(model_lumoparam p) { setUrl(p, 0, 5); }
void dal_keltlumo::set_HDMI0_Url6(model_lumoparam p) { setUrl(p, 0, 6); }
void dal_keltlumo::set_HDMI0_Url7(model_lumoparam p) { setUrl(p, 0, 7); }
void dal_keltlumo::set_HDMI1_Url0(model_lumoparam p) { setUrl(p, 1, 0); }
void dal_keltlumo::set_HDMI1_Url1(model_lumoparam p) { setUrl(p, 1, 1); }
void dal_keltlumo::set_HDMI1_Url2(model_lumoparam p) { setUrl(p, 1, 2); }
void dal_keltlumo::set_HDMI1_Url3(model_lumoparam p) { setUrl(p, 1, 3); }
void dal_keltlumo::set_HDMI1_Url4(model_lumoparam p) { setUrl(p, 1, 4); }
void dal_keltlumo::set_HDMI1_Url5(model_lumoparam p) { setUrl(p, 1, 5); }
void dal_keltlumo::set_HDMI1_Url6(model_lumoparam p) { setUrl(p, 1, 6); }
void dal_keltlumo::set_HDMI1_Url7(model_lumoparam p) { setUrl(p, 1, 7); }
void dal_keltlumo::get_HDMI0_Url0(model_lumoparam p) { getUrl(p, 0, 0); }
void dal_keltlumo::get_HDMI0_Url1(model_lumoparam p) { getUrl(p, 0, 1); }
void dal_keltlumo::get_HDMI0_Url2(model_lumoparam p) { getUrl(p, 0, 2); }
void dal_keltlumo::get_HDMI0_Url3(model_lumoparam p) { getUrl(p, 0, 3); }
void dal_keltlumo::get_HDMI0_Url4(model_lumoparam p) { getUrl(p, 0, 4); }
void dal_keltlumo::get_HDMI0_Url5(model_lumoparam p) { getUrl(p, 0, 5); }
void dal_keltlumo::get_HDMI0_Url6(model_lumoparam p) { getUrl(p, 0, 6); }
void dal_keltlumo::get_HDMI0_Url7(model_lumoparam p) { getUrl(p, 0, 7); }
void dal_keltlumo::get_HDMI1_Url0(model_lumoparam p) { getUrl(p, 1, 0); }
void dal_keltlumo::get_HDMI1_Url1(model_lumoparam p) { getUrl(p, 1, 1); }
void dal_keltlumo::get_HDMI1_Url2(model_lumoparam p) { getUrl(p, 1, 2); }
void dal_keltlumo::get_HDMI1_Url3(model_lumoparam p) { getUrl(p, 1, 3); }
void dal_keltlumo::get_HDMI1_Url4(model_lumoparam p) { getUrl(p, 1, 4); }
void dal_keltlumo::get_HDMI1_Url5(model_lumoparam p) { getUrl(p, 1, 5); }
void dal_keltlumo::get_HDMI1_Url6(model_lumoparam p) { getUrl(p, 1, 6); }
void dal_keltlumo::get_HDMI1_Url7(model_lumoparam p) { getUrl(p, 1, 7); }

// The HDMI outputs use items 0x28 and 0x29 and the display picture uses 0x2A, clear of the stream
// items. The picture is one byte, sent with its sum.
void dal_keltlumo::setOutputHDMI_0(model_lumoparam p) { keltBlock(p, 0x20, 0x28, hdmiOutput(p.nOutputHDMI0)); }
void dal_keltlumo::getOutputHDMI_0(model_lumoparam p) { keltCmd(p, 0xF1, 0x20, 0x28); }
void dal_keltlumo::setOutputHDMI_1(model_lumoparam p) { keltBlock(p, 0x20, 0x29, hdmiOutput(p.nOutputHDMI1)); }
void dal_keltlumo::getOutputHDMI_1(model_lumoparam p) { keltCmd(p, 0xF1, 0x20, 0x29); }
void dal_keltlumo::setDisplayPic(model_lumoparam p) { keltBlock(p, 0x20, 0x2A, summed(&p.nDisplayPic, 1)); }
void dal_keltlumo::getDisplayPic(model_lumoparam p) { keltCmd(p, 0xF1, 0x20, 0x2A); }
