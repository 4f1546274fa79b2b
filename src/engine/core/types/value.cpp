/*
 * Constructs, compares and reads the dynamic value, whose content sits in one variant. The
 * variant's index doubles as the Kind and as the index into the names in KindName, so all three
 * must keep the same order.
 */
#include "engine/core/types/value.h"

namespace engine {

Value::Value() = default;
Value::Value(std::string text) : m_data(std::move(text)) {}
Value::Value(Bytes bytes) : m_data(std::move(bytes)) {}
Value::Value(Vec2 vector) : m_data(vector) {}
Value::Value(Vec3 vector) : m_data(vector) {}
Value::Value(Vec4 vector) : m_data(vector) {}
Value::Value(Quat rotation) : m_data(rotation) {}
Value::Value(Color color) : m_data(color) {}
Value::Value(Rect rect) : m_data(rect) {}
Value::Value(ValueList list) : m_data(std::move(list)) {}
Value::Value(ValueMap map) : m_data(std::move(map)) {}

Value::Value(Object* object) {
  // For an object that no shared_ptr owns, lock() gives null and only the handle refers to it.
  if (object) m_data = ObjectValue{object, object->weak_from_this().lock()};
}

Value::Value(Callback callback) {
  if (callback) m_data = std::move(callback);
}

// Defaulted here and not in the class, where ValueEntry, which a map holds, is still incomplete.
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

std::string Value::KindName() const {
  // A destroyed object yields null here and falls through to its entry in the table.
  if (const Object* object = GetObject()) return ReadableName(typeid(*object));
  constexpr const char* kNames[] = {"nothing",   "a flag",      "an integer", "a number", "a text",
                                    "bytes",     "a Vec2",      "a Vec3",     "a Vec4",   "a rotation",
                                    "a colour",  "a rectangle", "a list",     "a map",    "a destroyed object",
                                    "a function"};
  return kNames[m_data.index()];
}

Object* Value::GetObject() const {
  const auto* object = If<ObjectValue>();
  return object ? object->handle.Get() : nullptr;
}

const Value& Value::operator[](std::string_view key) const {
  static const Value kNil;
  if (const auto* map = If<ValueMap>()) {
    // A linear search in which the first of duplicate keys wins. A miss gives nil, so lookups can
    // be chained through absent maps.
    for (const auto& entry : *map) {
      if (entry.key == key) return entry.value;
    }
  }
  return kNil;
}

// Values of different kinds are never equal: the integer 1 differs from the number 1.0.
bool Value::operator==(const Value& other) const { return m_data == other.m_data; }

}  // namespace engine
