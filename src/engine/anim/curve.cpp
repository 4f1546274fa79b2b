/*
 * Builds a curve from written keys and reads it at a time, either blended as four channels or held
 * as the value written. Both readings find their key by a binary search, which needs keys sorted
 * by time, so the constructor refuses one that goes back. Channels are worked out once, on
 * construction.
 */
#include "engine/anim/curve.h"

namespace engine {
namespace {

// Text blends only as a colour with a leading '#'. Other text, flags and nil are held.
bool Blends(const Value& value) {
  const auto* text = value.If<std::string>();
  return text ? text->starts_with('#') : !value.If<bool>() && !value.IsNil();
}

}  // namespace

Vec4 ToChannels(const Value& value) {
  if (value.If<bool>()) return Vec4(read::Flag(value) ? 1 : 0);
  if (value.If<int64_t>() || value.If<double>()) return Vec4(FromValue<float>(value));
  if (!value.If<Color>() && !value.If<std::string>()) return read::Vector(value);
  const Color color = read::Colour(value);
  return {color.r, color.g, color.b, color.a};
}

Value FromChannels(Vec4 channels, Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Int:
      return RoundToInt(channels.x);
    case Value::Kind::Float:
      return channels.x;
    case Value::Kind::Color:
      return Color{channels.x, channels.y, channels.z, channels.w};
    default:
      return channels;
  }
}

Curve::Curve(const Value& keys) {
  for (const Value& written : read::List(keys)) {
    const ValueList& parts = read::List(written);
    if (parts.size() < 2 || parts.size() > 3) throw FormatError("a key is [seconds, value] or [seconds, value, ease]");
    Key key{FromValue<float>(parts[0]), parts[1], parts.size() == 3 ? FromValue<Ease>(parts[2]) : Ease::Linear};
    // Equal times are allowed and make a jump: with values 0 and 5 both at 1 s, the curve is 5
    // from that moment on.
    if (!m_keys.empty() && key.time < Length()) throw FormatError("the key at {} s is out of order", key.time);
    if (Blends(key.value)) key.channels = ToChannels(key.value);
    m_keys.push_back(std::move(key));
  }
}

size_t Curve::Reached(float time) const {
  // Keys at 0, 1 and 2 with time 1.5 give index 1; a time before the first key gives 0.
  const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
  return next == m_keys.begin() ? 0 : static_cast<size_t>(next - m_keys.begin()) - 1;
}

Vec4 Curve::Channels(float time) const {
  if (m_keys.empty()) return Vec4(0);
  const size_t index = Reached(time);
  const Key& from = m_keys[index];
  const Key& to = m_keys[std::min(index + 1, m_keys.size() - 1)];
  // The ease is that of the key being approached. Past the last key both ends are the same key, so
  // the test avoids dividing by zero; before the first, the negative share is eased to 0.
  const float t = to.time > from.time ? Eased(to.ease, (time - from.time) / (to.time - from.time)) : 0;
  return Lerp(from.channels.value_or(Vec4(0)), to.channels.value_or(Vec4(0)), t);
}

// Throws std::out_of_range for an empty curve.
const Value& Curve::Held(float time) const { return m_keys.at(Reached(time)).value; }

Value Convert<Curve>::To(const Curve& curve) {
  ValueList keys;
  for (const Curve::Key& key : curve.Keys()) keys.push_back(ValueList{key.time, key.value, ToValue(key.ease)});
  return keys;
}

}  // namespace engine
