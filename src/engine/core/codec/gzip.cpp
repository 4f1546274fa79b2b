/*
 * Packs and unpacks whole buffers with zlib. Gzip and Gunzip each set up a stream and pass it to
 * Drain with the matching step and close functions; from then on Drain owns the clean-up.
 */
#include "engine/core/codec/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <climits>
#include <memory>

namespace engine {
namespace {

// Adding 16 to the window bits selects the gzip wrapper instead of zlib's own.
constexpr int kGzipWindow = 16 + MAX_WBITS;
constexpr int kMemoryLevel = 8;

/// Runs a stream that has been set up to its end, and then closes it.
Bytes Drain(z_stream& stream, int (*step)(z_stream*, int), int (*close)(z_stream*), ByteView input, size_t limit) {
  // Comes before the first throw, so that zlib's memory is released on each way out.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, close);
  if (input.size() > UINT_MAX) throw FormatError("{} bytes are too many for one gzip stream", input.size());
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());

  Bytes output;
  std::array<uint8_t, 16384> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = step(&stream, Z_FINISH);
    const size_t count = chunk.size() - stream.avail_out;
    // A full chunk means that there may be more to come; a part-filled one without the stream's
    // end means that the input ran out or is bad. Unpacking 40000 bytes takes chunks of 16384,
    // 16384 and 7232.
    const bool wantsRoom = (status == Z_OK || status == Z_BUF_ERROR) && count == chunk.size();
    if (status != Z_STREAM_END && !wantsRoom)
      throw FormatError("Bad gzip data: {}", stream.msg ? stream.msg : "cut short");
    // The subtraction cannot wrap, because output never grows past the limit. Testing before
    // Append keeps an oversized chunk out.
    if (count > limit - output.size()) throw FormatError("The gzip data holds more than {} bytes", limit);
    Append(output, ByteView(chunk.data(), count));
  }
  return output;
}

}  // namespace

Bytes Gzip(ByteView bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  return Drain(stream, deflate, deflateEnd, bytes, SIZE_MAX);
}

Bytes Gunzip(ByteView compressed, size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
  return Drain(stream, inflate, inflateEnd, compressed, limit);
}

}  // namespace engine
