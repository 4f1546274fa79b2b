// Byte buffers, and the one reader through which bytes from outside are read. Numbers are little-endian.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/error.h"

namespace engine {

static_assert(std::endian::native == std::endian::little);

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes ToBytes(ByteView bytes) { return {bytes.begin(), bytes.end()}; }
inline Bytes ToBytes(std::string_view text) { return ToBytes(AsBytes(text)); }

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Throws FormatError rather than read past the end. Lengths are signed so that a negative one is refused too.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : m_bytes(bytes) {}

  size_t Position() const { return m_position; }
  size_t Remaining() const { return m_bytes.size() - m_position; }

  /// Checks that `count` items of `itemSize` bytes are left, and gives the count. Call it before allocating.
  size_t Require(int64_t count, size_t itemSize = 1) const {
    if (count < 0 || static_cast<uint64_t>(count) > Remaining() / (itemSize ? itemSize : 1)) {
      throw FormatError("{} x {} bytes are wanted at offset {}, but {} are left", count, itemSize, m_position,
                        Remaining());
    }
    return static_cast<size_t>(count);
  }

  ByteView Take(int64_t length) {
    const ByteView taken = m_bytes.subspan(m_position, Require(length));
    m_position += taken.size();
    return taken;
  }

  template <Number T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

 private:
  ByteView m_bytes;
  size_t m_position = 0;
};

inline void Append(Bytes& out, ByteView bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

template <Number T>
void Append(Bytes& out, T value) {
  Append(out, ByteView(reinterpret_cast<const uint8_t*>(&value), sizeof value));
}

}  // namespace engine
