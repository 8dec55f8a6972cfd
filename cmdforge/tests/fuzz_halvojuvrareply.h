#ifndef FUZZ_HALVOJUVRAREPLY_H
#define FUZZ_HALVOJUVRAREPLY_H

#include <cstddef>
#include <cstdint>

// Feeds one input to the Halvo Juvra reply parser: the first byte is the frame's length, the
// frame follows, the rest is the data block. False when a result breaks the parser's promises.
bool checkHalvoJuvraReplyInput(const uint8_t *data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

#endif
