// Turns message records into bytes and back. A record lists its wire fields once, in order:
//
//   struct Example : MsgHeadDef {
//     int32_t iResult = 0;            // Little-endian at its own width, as is every number.
//     std::string szName;             // 20 bytes, by Fixed<20> below.
//     std::string strReason;          // A 32-bit byte count, then the bytes.
//     std::array<float, 2> f2Dir{};   // Two elements and no count.
//     std::vector<Entry> entries;     // A 32-bit count, then the elements.
//
//     void Fields(auto& io) {
//       MsgHeadDef::Fields(io);
//       io(iResult, Fixed<20>(szName), strReason, f2Dir, entries);
//     }
//   };
//
// Nothing lies between or around the fields. No state is kept, so any thread may convert.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "net/prelude.h"

namespace net {

/// A text of exactly `size` bytes, or a vector of exactly `size` elements.
template <class T>
struct FixedField {
  T& value;
  size_t size;
};

template <size_t Size, class T>
FixedField<T> Fixed(T& value) {
  return {value, Size};
}

namespace wire {
struct IgnoreFields {
  void operator()(auto&&...) {}
};

[[noreturn]] void ThrowShortNumber(const std::type_info& type);
[[noreturn]] void ThrowTooFewElements(size_t actual, size_t expected);
/// Reads a length prefix; refuses a negative one.
size_t ReadCount(ByteReader& in);
}  // namespace wire

template <class T>
concept Record = requires(T& record, wire::IgnoreFields& io) { record.Fields(io); };

/// A number whose width and sign are the same on every machine.
template <class T>
concept WireNumber = Number<T> && !std::same_as<T, char> && sizeof(T) <= 8;

/// Appends the fields that it is called with.
class RecordWriter {
 public:
  explicit RecordWriter(Bytes& out) : m_out(out) {}

  void operator()(const auto&... fields) { (Write(fields), ...); }

 private:
  template <class T>
  void Write(const T& value) {
    static_assert(WireNumber<T> || Record<T>, "not supported type to transform");
    if constexpr (Record<T>) {
      const_cast<T&>(value).Fields(*this);  // One Fields serves both directions; a writer changes nothing.
    } else {
      Append(m_out, value);
    }
  }

  void Write(const std::string& text);
  /// Pads with zeros, or cuts, even inside a character.
  void Write(const FixedField<std::string>& field);

  template <class T, size_t Count>
  void Write(const std::array<T, Count>& elements) {
    for (const T& element : elements) Write(element);
  }

  template <class T>
  void Write(const std::vector<T>& elements) {
    Append(m_out, static_cast<int32_t>(elements.size()));
    for (const T& element : elements) Write(element);
  }

  template <class T>
  void Write(const FixedField<std::vector<T>>& field) {
    if (field.value.size() < field.size) wire::ThrowTooFewElements(field.value.size(), field.size);
    for (size_t i = 0; i < field.size; ++i) Write(field.value[i]);
  }

  Bytes& m_out;
};

/// Fills the fields that it is called with; throws FormatError when the bytes run out.
class RecordReader {
 public:
  explicit RecordReader(ByteReader& in) : m_in(in) {}

  void operator()(auto&&... fields) { (Read(fields), ...); }

 private:
  template <class T>
  void Read(T& value) {
    static_assert(WireNumber<T> || Record<T>, "not supported type to transform");
    if constexpr (Record<T>) {
      value.Fields(*this);
    } else {
      if (m_in.Remaining() < sizeof value) wire::ThrowShortNumber(typeid(T));
      value = m_in.Read<T>();
    }
  }

  void Read(std::string& text) { text = ReadText(wire::ReadCount(m_in)); }
  void Read(FixedField<std::string>& field) { field.value = ReadText(field.size); }

  template <class T, size_t Count>
  void Read(std::array<T, Count>& elements) {
    for (T& element : elements) Read(element);
  }

  template <class T>
  void Read(std::vector<T>& elements) {
    ReadElements(elements, wire::ReadCount(m_in));
  }

  template <class T>
  void Read(FixedField<std::vector<T>>& field) {
    ReadElements(field.value, field.size);
  }

  /// Grows element by element, so that a lying count runs out of bytes and not of memory.
  template <class T>
  void ReadElements(std::vector<T>& elements, size_t count) {
    static_assert(!std::is_empty_v<T>, "an element must take at least one byte");
    elements.clear();
    while (elements.size() < count) Read(elements.emplace_back());
  }

  /// The bytes before the first zero, with what is not UTF-8 replaced.
  std::string ReadText(size_t width);

  ByteReader& m_in;
};

class XConvert {
 public:
  /// Several values are written back to back.
  static Bytes ToByte(const auto&... values) {
    Bytes bytes;
    bytes.reserve(kUsualRecordSize);
    RecordWriter{bytes}(values...);
    return bytes;
  }

  /// Reads from the first byte; whatever follows the record is ignored.
  template <class T>
  static T ToObject(ByteView bytes) {
    ByteReader in(bytes);
    return ToObject<T>(in);
  }

  /// Reads where the reader stands, and leaves it after the record.
  template <class T>
  static T ToObject(ByteReader& in) {
    T value{};
    RecordReader{in}(value);
    return value;
  }

  /// Reads at `offset`, and moves it past the record.
  template <class T, std::integral Offset>
  static T ToObject(ByteView bytes, Offset& offset) {
    ByteReader in(bytes);
    in.Take(static_cast<int64_t>(offset));
    T value = ToObject<T>(in);
    offset = static_cast<Offset>(in.Position());
    return value;
  }

  /// Reads the records one after another from the first byte, and keeps none: a check that they are all there.
  template <class... Records>
  static void CheckWhole(ByteView bytes) {
    ByteReader in(bytes);
    (ToObject<Records>(in), ...);
  }

  /// Reads `count` records in a row. The count may come from the wire: a negative one gives none.
  template <class T>
  static std::vector<T> ToObjects(ByteReader& in, int64_t count) {
    std::vector<T> values;
    while (std::ssize(values) < count) values.push_back(ToObject<T>(in));
    return values;
  }

  /// The size of a freshly made T.
  template <class T>
  static int GetObjectSize() {
    return static_cast<int>(ToByte(T{}).size());
  }

  /// Writes a header over the start of a message that is at least as long.
  static void Overwrite(std::span<uint8_t> message, const Record auto& head) {
    const Bytes bytes = ToByte(head);
    ByteReader(message).Require(std::ssize(bytes));
    std::ranges::copy(bytes, message.begin());
  }

 private:
  static constexpr size_t kUsualRecordSize = 256;
};

}  // namespace net
