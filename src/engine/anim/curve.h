// A value over time, as keys with an ease between each and the next.
#pragma once

#include "engine/anim/ease.h"
#include "engine/core/types/convert.h"

namespace engine {

/// A flag, number, vector or colour as four numbers; a single number fills all four. Throws TypeError for others.
Vec4 ToChannels(const Value& value);
Value FromChannels(Vec4 channels, Value::Kind kind);

/// Written as a list of keys, each [seconds, value] or [seconds, value, the ease that leads to it].
class Curve {
 public:
  struct Key {
    float time = 0;
    Value value;
    Ease ease = Ease::Linear;
    std::optional<Vec4> channels;  ///< Empty for what cannot be blended, such as a flag or a name.
  };

  Curve() = default;
  /// Throws for keys that are malformed or out of order.
  explicit Curve(const Value& keys);

  bool IsEmpty() const { return m_keys.empty(); }
  float Length() const { return m_keys.empty() ? 0 : m_keys.back().time; }
  const std::vector<Key>& Keys() const { return m_keys; }

  /// Before the first key and after the last it holds their values; an empty curve gives zero.
  Vec4 Channels(float time) const;
  float Number(float time) const { return Channels(time).x; }
  /// The value of the last key reached, or of the first.
  const Value& Held(float time) const;

 private:
  size_t Reached(float time) const;

  std::vector<Key> m_keys;
};

template <>
struct Convert<Curve> {
  static constexpr Shape kShape = Convert<std::vector<ValueList>>::kShape;
  static Value To(const Curve& curve);
  static Curve From(const Value& value) { return Curve(value); }
};

}  // namespace engine
