/*
 * Rates how well a Value suits a Shape, and does the part of reading a Value that needs no C++
 * type. FitOf only ranks and converts nothing, while the functions in `read` convert and throw
 * TypeError. The accepted kinds are spelt out in both halves, so a new conversion has to be added
 * to each. A fit does not look at the content of numbers or texts, so a value that fits can still
 * be refused when it is read, for example as out of range.
 */
#include "engine/core/types/shape.h"

#include <charconv>

#include "engine/core/types/type_info.h"

namespace engine {
namespace {

using Kind = Value::Kind;

Fit Rank(const Value& value, Kind exact, std::initializer_list<Kind> convertible = {}) {
  if (value.GetKind() == exact) return Fit::Exact;
  return std::count(convertible.begin(), convertible.end(), value.GetKind()) ? Fit::Converts : Fit::None;
}

bool IsEmptyTable(const Value& value) { return value.IsNil() || value == ValueList() || value == ValueMap(); }

Fit FitOfObject(const Value& value, const Shape& shape) {
  const Object* object = value.GetObject();
  // An ObjectValue without an object is a handle whose object has been destroyed. Like nil it fits
  // and reads as null; a value of any other kind does not fit.
  if (!object) return value.IsNil() || value.If<ObjectValue>() ? Fit::Converts : Fit::None;
  if (!shape.accepts(*object)) return Fit::None;
  // typeid looks at the object's real class. A derived object only converts to its base, so an
  // overload for the exact class wins over one for the base.
  return typeid(*object) == *shape.type ? Fit::Exact : Fit::Converts;
}

Fit FitOfList(const Value& value, const Shape& element) {
  if (!value.If<ValueList>()) return IsEmptyTable(value) ? Fit::Converts : Fit::None;
  Fit fit = Fit::Exact;
  // A list fits as badly as its worst item, which relies on Fit being declared from None up to
  // Exact. For a list of floats [1, 2.5] gives Converts, because 1 is an integer; an empty list
  // stays Exact for any element.
  for (const Value& item : *value.If<ValueList>()) fit = std::min(fit, FitOf(item, element));
  return fit;
}

/// The first numbers of a list; the others are those of `rest`.
Vec4 Numbers(const Value& value, size_t least, Vec4 rest, std::string_view wanted) {
  const auto* list = value.If<ValueList>();
  if (!list || list->size() < least || list->size() > 4) read::Refuse(value, wanted);
  // Components that the list lacks keep their value from `rest`: [1, 0.5, 0] with a rest of
  // Vec4(1) gives (1, 0.5, 0, 1).
  for (size_t i = 0; i < list->size(); ++i) rest[static_cast<int>(i)] = static_cast<float>(read::Real((*list)[i]));
  return rest;
}

Color HexColour(const std::string& text) {
  uint32_t digits = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so text[0] and the eight digits that a uint32_t can hold are
  // certain by then. Comparing `ptr` with the end refuses a text with anything but hex digits
  // after the #.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
    throw TypeError("\"{}\" is not a colour", text);
  }
  // Without alpha the colour is opaque: "#ff8000" gives 0xff8000, then 0xff8000ff, which splits
  // into 255, 128, 0 and 255.
  if (text.size() == 7) digits = digits << 8 | 0xff;
  return Color::FromBytes(digits >> 24, digits >> 16 & 0xff, digits >> 8 & 0xff, digits & 0xff);
}

}  // namespace

Fit FitOf(const Value& value, const Shape& shape) {
  using enum Shape::Kind;
  switch (shape.kind) {
    case Any:
    case Rest:
      // Never Exact, so an overload with a matching typed parameter is preferred.
      return Fit::Converts;
    case Bool:
      return Rank(value, Kind::Bool, {Kind::Nil});
    case Int:
      return Rank(value, Kind::Int, {Kind::Float});
    case Float:
      return Rank(value, Kind::Float, {Kind::Int});
    case Text:
      return Rank(value, Kind::Text, {Kind::Nil, Kind::Bytes});
    case Bytes:
      return Rank(value, Kind::Bytes, {Kind::Nil, Kind::Text});
    case Vec2:
      return Rank(value, Kind::Vec2, {Kind::Vec3, Kind::Vec4, Kind::List, Kind::Map});
    case Vec3:
      return Rank(value, Kind::Vec3, {Kind::Vec2, Kind::Vec4, Kind::List, Kind::Map});
    case Vec4:
      return Rank(value, Kind::Vec4, {Kind::Vec2, Kind::Vec3, Kind::List, Kind::Map});
    case Quat:
      return Rank(value, Kind::Quat, {Kind::Vec3, Kind::List});
    case Color:
      return Rank(value, Kind::Color, {Kind::Text, Kind::List});
    case Rect:
      return Rank(value, Kind::Rect, {Kind::List});
    case Enum:
      // Capped at Converts, so that for an integer an overload taking an int beats one taking an
      // enumeration.
      return std::min(Fit::Converts, Rank(value, Kind::Int, {Kind::Text}));
    case List:
      return FitOfList(value, *shape.element);
    case Map:
      // The items are not looked at, unlike those of a list. Even an empty ValueMap ranks as
      // Converts, because the test for an empty table comes first.
      return IsEmptyTable(value) ? Fit::Converts : Rank(value, Kind::Map);
    case Optional:
      return value.IsNil() ? Fit::Exact : FitOf(value, *shape.element);
    case Handle:
    case Shared:
      return FitOfObject(value, shape);
    case Struct:
      if (value.GetObject()) return shape.accepts(*value.GetObject()) ? Fit::Exact : Fit::None;
      // The names and types of the map's fields are not checked here, only when Convert sets them.
      return value.If<ValueMap>() ? Fit::Converts : Fit::None;
    case Callback:
      return Rank(value, Kind::Callback, {Kind::Nil});
  }
  return Fit::None;
}

namespace read {

void Refuse(const Value& value, std::string_view wanted) {
  throw TypeError("expected {} but got {}", wanted, value.KindName());
}

bool Flag(const Value& value) {
  if (const auto* flag = value.If<bool>()) return *flag;
  if (!value.IsNil()) Refuse(value, "a flag");
  return false;
}

int64_t Integer(const Value& value, int64_t low, int64_t high) {
  // Integers are taken directly, since a detour through double would round those beyond 2^53.
  // Anything else goes through Real, which refuses what is not a number, nil included.
  const int64_t integer = value.If<int64_t>() ? *value.If<int64_t>() : ToInt<int64_t>(Real(value));
  if (integer < low || integer > high) throw TypeError("{} is not between {} and {}", integer, low, high);
  return integer;
}

double Real(const Value& value) {
  if (const auto* real = value.If<double>()) return *real;
  if (const auto* integer = value.If<int64_t>()) return static_cast<double>(*integer);
  Refuse(value, "a number");
}

std::string Text(const Value& value) {
  if (const auto* text = value.If<std::string>()) return *text;
  if (const auto* bytes = value.If<Bytes>()) return std::string(AsText(*bytes));
  if (!value.IsNil()) Refuse(value, "a text");
  return {};
}

Bytes ByteArray(const Value& value) { return value.If<Bytes>() ? *value.If<Bytes>() : ToBytes(Text(value)); }

Vec4 Vector(const Value& value) {
  if (const auto* v = value.If<Vec2>()) return {*v, 0, 0};
  if (const auto* v = value.If<Vec3>()) return {*v, 0};
  if (const auto* v = value.If<Vec4>()) return *v;
  if (!value.If<ValueMap>()) return Numbers(value, 2, Vec4(0), "a vector");
  // A missing component counts as 0, but one that is there and not a number throws. An empty map
  // is thus the zero vector, while an empty list is refused for having fewer than two numbers.
  const auto component = [&](const char* name) { return value[name].IsNil() ? 0 : Real(value[name]); };
  return {component("x"), component("y"), component("z"), component("w")};
}

Quat Rotation(const Value& value) {
  if (const auto* rotation = value.If<Quat>()) return *rotation;
  if (const auto* angles = value.If<Vec3>()) return FromEuler(*angles);
  const Vec4 n = Numbers(value, 3, Vec4(0), "a rotation");
  // Lists give x, y, z, w but the constructor takes w first: [0, 0, 0, 1] becomes Quat(1, 0, 0,
  // 0), no rotation.
  return List(value).size() == 3 ? FromEuler(n) : Quat(n.w, n.x, n.y, n.z);
}

Color Colour(const Value& value) {
  if (const auto* color = value.If<Color>()) return *color;
  if (const auto* text = value.If<std::string>()) return HexColour(*text);
  // The rest of 1 makes a list of three opaque.
  const Vec4 n = Numbers(value, 3, Vec4(1), "a colour");
  return {n.x, n.y, n.z, n.w};
}

Rect Rectangle(const Value& value) {
  if (const auto* rect = value.If<Rect>()) return *rect;
  const Vec4 n = Numbers(value, 4, Vec4(0), "a rectangle");
  return {n.x, n.y, n.z, n.w};
}

int64_t Enumerator(const Value& value, const std::type_info& type) {
  const auto* name = value.If<std::string>();
  // The range covers enumerations over both signed and unsigned 32-bit types. A number need not
  // belong to a registered constant.
  if (!name) return Integer(value, INT32_MIN, UINT32_MAX);
  const TypeInfo* info = Types::Find(type);
  const FieldInfo* constant = info ? info->FindField(*name) : nullptr;
  if (!constant) throw TypeError("{} has no value \"{}\"", ReadableName(type), *name);
  // The getter of an enumeration's constant ignores its object, so null will do. Its value is
  // stored as an int64_t by Convert.
  return *constant->get(nullptr).If<int64_t>();
}

const ValueList& List(const Value& value) {
  // A shared empty list allows a reference to be returned for nil too. In the other case the
  // reference points into `value` and lasts no longer than it does.
  static const ValueList kEmpty;
  if (const auto* list = value.If<ValueList>()) return *list;
  if (!IsEmptyTable(value)) Refuse(value, "a list");
  return kEmpty;
}

const ValueMap& Map(const Value& value) {
  static const ValueMap kEmpty;
  if (const auto* map = value.If<ValueMap>()) return *map;
  if (!IsEmptyTable(value)) Refuse(value, "a map");
  return kEmpty;
}

Object* Instance(const Value& value, const Shape& shape) {
  // Null therefore means nil or a destroyed object, never an object of the wrong type.
  if (FitOfObject(value, shape) == Fit::None) Refuse(value, ReadableName(*shape.type));
  return value.GetObject();
}

Callback Function(const Value& value) {
  if (const auto* callback = value.If<Callback>()) return *callback;
  if (!value.IsNil()) Refuse(value, "a function");
  return nullptr;
}

}  // namespace read
}  // namespace engine
