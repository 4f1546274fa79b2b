// What a field or parameter holds, as data; and the readings of a Value that do not depend on a C++ type.
#pragma once

#include "engine/core/types/value.h"

namespace engine {

struct Shape {
  enum class Kind {
    Any,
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
    Enum,
    List,
    Map,
    Optional,
    Rest,    ///< All the remaining arguments of a call.
    Handle,  ///< Ref<T>, T* or T&.
    Shared,  ///< shared_ptr<T>.
    Struct,  ///< A plain registered type, passed by copy.
    Callback,
  };

  Kind kind = Kind::Any;
  const std::type_info* type = nullptr;      ///< Of an enumeration, a class or a struct.
  const Shape* element = nullptr;            ///< Of a list, a map or an optional.
  bool (*accepts)(const Object&) = nullptr;  ///< Whether an object is of `type`.
};

/// How well a value suits a shape; this chooses among overloads.
enum class Fit { None, Converts, Exact };
Fit FitOf(const Value& value, const Shape& shape);

/// Each of these throws TypeError for a value that it cannot read.
namespace read {

[[noreturn]] void Refuse(const Value& value, std::string_view wanted);

bool Flag(const Value& value);
/// A fraction is cut off.
int64_t Integer(const Value& value, int64_t low, int64_t high);
double Real(const Value& value);
/// Nil is the empty text.
std::string Text(const Value& value);
Bytes ByteArray(const Value& value);
/// Any vector, a list of two to four numbers, or a map with x, y, z and w. Missing components are 0.
Vec4 Vector(const Value& value);
/// Also Euler angles, as a vector or a list of three.
Quat Rotation(const Value& value);
/// Also "#rrggbb", "#rrggbbaa", or a list of three or four.
Color Colour(const Value& value);
/// Also [x, y, width, height].
Rect Rectangle(const Value& value);
/// By number or by name.
int64_t Enumerator(const Value& value, const std::type_info& type);
/// Nil and the empty map read as empty lists, and the other way round: a script has one kind of table for both.
const ValueList& List(const Value& value);
const ValueMap& Map(const Value& value);
/// Null for nil and for a destroyed object.
Object* Instance(const Value& value, const Shape& shape);
Callback Function(const Value& value);

}  // namespace read
}  // namespace engine
