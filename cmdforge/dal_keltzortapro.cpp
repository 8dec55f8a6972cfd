/*
 * Implements the Kelt Zorta Pro extras: the serial number goes through keltCmd and the EDID block
 * of one input port through keltBlock. The EDID is read back with 0xF1 and group 0x0C.
 */
#include "dal_keltzortapro.h"

using namespace cmdforge;

template <>
struct cmdforge::SenderTraits<model_zortaproparam>
{
    static constexpr SenderProfile profile{-1, SendGate::Open, SendPause::After, nullptr, true};
};

#include "bytesenderfamily_impl_p.h"
#include "keltcommands_impl_p.h"

template class cmdforge::ByteSenderFamily<model_zortaproparam>;
template class cmdforge::KeltCommands<model_zortaproparam>;

namespace {
constexpr int kEdidBytes = 2048; // the block buffer holds these and the sum
}

dal_keltzortapro::dal_keltzortapro(QObject *parent)
    : QObject(parent)
{
}

dal_keltzortapro::~dal_keltzortapro() = default;

void dal_keltzortapro::setSerialNum(model_zortaproparam p) { keltCmd(p, 0x6A, 0x10, p.nSerialNum2, p.nSerialNum); }

void dal_keltzortapro::setInputPortEdid(unsigned char *data, int port, int len, model_zortaproparam p)
{
    // The limit lets exactly 2048 bytes through, and a zero length with a null pointer also passes
    // this check.
    if (len < 0 || len > kEdidBytes || (len > 0 && !data))
        return;
    keltBlock(p, 0x0C, port, keltblocks::summed(data, len));
}

void dal_keltzortapro::getInputPortEdid(int port, model_zortaproparam p) { keltCmd(p, 0xF1, 0x0C, port); }
