#ifndef WIREPROTO_RECORD_H
#define WIREPROTO_RECORD_H

// The frame bytes of a command record and back.

#include "frame.h"
#include "model_protocoldata.h"

namespace wireproto {

// ADDR, SN, CMD, DAT1 to DAT4 and CHKSUM of `record`.
FrameBytes frameOf(const model_Protocoldata &record);

// A default record carrying the eight bytes of `frame`.
model_Protocoldata recordOf(const FrameBytes &frame);

} // namespace wireproto

#endif
