// The small dynamic value in which templates, calls by name and scripts carry their data.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Value;
struct ValueEntry;
using ValueList = std::vector<Value>;
using ValueMap = std::vector<ValueEntry>;  ///< In the order written.
using Arguments = std::span<const Value>;

/// A function that came from a script or a template. Two callbacks are the same one when their pointers are equal.
class Callable {
 public:
  virtual ~Callable() = default;
  virtual Value Call(Arguments arguments) = 0;
};
using Callback = std::shared_ptr<Callable>;

/// An object inside a Value. The value keeps it alive if, and only if, it is owned by shared_ptr.
struct ObjectValue {
  Ref<Object> handle;
  std::shared_ptr<Object> share;

  bool operator==(const ObjectValue& other) const { return handle == other.handle; }
};

/// ToValue and FromValue (convert.h) go between this and C++ types.
class Value {
 public:
  enum class Kind {
    Nil,
    Bool,
    Int,
    Float,
    Text,
    Bytes,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Rect,
    List,
    Map,
    Object,
    Callback
  };

  Value();
  Value(std::nullptr_t) : Value() {}
  Value(std::same_as<bool> auto flag) : m_data(flag) {}
  template <Number N>
  Value(N number) : m_data(std::conditional_t<std::is_integral_v<N>, int64_t, double>(number)) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(std::string text);
  Value(Bytes bytes);
  Value(Vec2 vector);
  Value(Vec3 vector);
  Value(Vec4 vector);
  Value(Quat rotation);
  Value(Color color);
  Value(Rect rect);
  Value(ValueList list);
  Value(ValueMap map);
  Value(Object* object);     ///< Nil when null.
  Value(Callback callback);  ///< Nil when null.

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind GetKind() const { return static_cast<Kind>(m_data.index()); }
  bool IsNil() const { return GetKind() == Kind::Nil; }
  /// "nothing", "text", an object's class: for messages.
  std::string KindName() const;

  /// The content if it is stored as exactly a T (int64_t, double, std::string, ValueList...), else null.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&m_data);
  }
  /// Null unless this is an object that is still alive.
  Object* GetObject() const;
  /// A map's entry; nil when there is none or this is no map.
  const Value& operator[](std::string_view key) const;

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Bytes, Vec2, Vec3, Vec4, Quat, Color, Rect,
               ValueList, ValueMap, ObjectValue, Callback>
      m_data;
};

struct ValueEntry {
  std::string key;
  Value value;

  bool operator==(const ValueEntry&) const = default;
};

}  // namespace engine
