/*
 * Copies the eight frame bytes between a model_Protocoldata record and FrameBytes through one
 * table of member-pointer pairs, so both directions share a single field pairing.
 */
#include "record.h"

namespace wireproto {

namespace {
struct Field
{
    quint8 model_Protocoldata::*record;
    quint8 FrameBytes::*frame;
};

// Pairs follow wire order, ADDR first and CHKSUM last.
const Field kFields[kFrameBytes] = {
    {&model_Protocoldata::ADDR, &FrameBytes::addr}, {&model_Protocoldata::SN, &FrameBytes::sn},
    {&model_Protocoldata::CMD, &FrameBytes::cmd},   {&model_Protocoldata::DAT1, &FrameBytes::dat1},
    {&model_Protocoldata::DAT2, &FrameBytes::dat2}, {&model_Protocoldata::DAT3, &FrameBytes::dat3},
    {&model_Protocoldata::DAT4, &FrameBytes::dat4}, {&model_Protocoldata::CHKSUM, &FrameBytes::sum},
};
} // namespace

FrameBytes frameOf(const model_Protocoldata &record)
{
    FrameBytes f;
    for (const Field &field : kFields)
        f.*field.frame = record.*field.record;
    return f;
}

model_Protocoldata recordOf(const FrameBytes &frame)
{
    model_Protocoldata r;
    // Fields outside the table keep the values of a default-constructed record.
    for (const Field &field : kFields)
        r.*field.record = frame.*field.frame;
    return r;
}

} // namespace wireproto
