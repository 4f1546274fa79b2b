// The gzip format, for whole buffers.
#pragma once

#include "engine/core/bytes.h"

namespace engine {

/// The header carries no time, so equal input gives equal output.
Bytes Gzip(ByteView bytes);
/// Throws FormatError when the stream is damaged or cut short, or would give more than `limit` bytes. What follows the
/// stream's end is ignored.
Bytes Gunzip(ByteView compressed, size_t limit);

}  // namespace engine
