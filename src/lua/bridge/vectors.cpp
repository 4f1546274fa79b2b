// Vectors, rotations, colours and rectangles in scripts: four numbers with named components and arithmetic. Their
// functions are the statics of the registered class of the same name.

#include "lua/bridge/stack.h"

namespace lua::bridge {
namespace {

using Kind = Value::Kind;

constexpr const char* kVectorKind = "vector";

struct Layout {
  const char* typeName;
  std::array<std::string_view, 4> components;
};

const Layout& LayoutOf(Kind kind) {
  static constexpr Layout kLayouts[] = {
      {"Vec2", {"x", "y"}},           {"Vec3", {"x", "y", "z"}},       {"Vec4", {"x", "y", "z", "w"}},
      {"Quat", {"x", "y", "z", "w"}}, {"Color", {"r", "g", "b", "a"}}, {"Rect", {"x", "y", "width", "height"}}};
  return kLayouts[static_cast<int>(kind) - static_cast<int>(Kind::Vec2)];
}

struct Vector {
  Kind kind;
  Vec4 numbers;

  static Vector Of(const Value& value) {
    if (const auto* q = value.If<Quat>()) return {Kind::Quat, {q->x, q->y, q->z, q->w}};
    if (const auto* c = value.If<Color>()) return {Kind::Color, {c->r, c->g, c->b, c->a}};
    if (const auto* r = value.If<Rect>()) return {Kind::Rect, {r->x, r->y, r->width, r->height}};
    return {value.GetKind(), read::Vector(value)};
  }

  Value ToValue() const {
    const Vec4& n = numbers;
    switch (kind) {
      case Kind::Vec2:
        return Vec2(n);
      case Kind::Vec3:
        return Vec3(n);
      case Kind::Quat:
        return Quat(n.w, n.x, n.y, n.z);
      case Kind::Color:
        return Color{n.x, n.y, n.z, n.w};
      case Kind::Rect:
        return Rect{n.x, n.y, n.z, n.w};
      default:
        return n;
    }
  }

  /// Null when it has none of that name.
  float* Component(std::string_view name) {
    const auto& names = LayoutOf(kind).components;
    const auto found = std::ranges::find(names, name);
    return name.empty() || found == names.end() ? nullptr : &numbers[static_cast<int>(found - names.begin())];
  }
};

Vector* At(lua_State* thread, int index) { return static_cast<Vector*>(luaL_testudata(thread, index, kVectorKind)); }

int Index(lua_State* thread) {
  Vector& vector = *At(thread, 1);
  const std::string_view name = TextAt(thread, 2);
  if (const float* component = vector.Component(name)) return lua_pushnumber(thread, *component), 1;
  const TypeInfo* type = Types::Find(LayoutOf(vector.kind).typeName);
  const Overloads* function = type ? type->FindMethod(name) : nullptr;
  if (!function) throw TypeError("{} has no member \"{}\"", LayoutOf(vector.kind).typeName, name);
  PushStatic(thread, *function);
  return 1;
}

int Assign(lua_State* thread) {
  float* component = At(thread, 1)->Component(TextAt(thread, 2));
  if (!component)
    throw TypeError("{} has no component \"{}\"", LayoutOf(At(thread, 1)->kind).typeName, TextAt(thread, 2));
  *component = static_cast<float>(luaL_checknumber(thread, 3));
  return 0;
}

/// Component by component; a plain number stands for four.
template <class Operator>
int Arithmetic(lua_State* thread) {
  const auto operand = [thread](int index) {
    return At(thread, index) ? At(thread, index)->numbers : Vec4(static_cast<float>(luaL_checknumber(thread, index)));
  };
  const Kind kind = At(thread, At(thread, 1) ? 1 : 2)->kind;
  PushVector(thread, Vector{kind, Operator()(operand(1), operand(2))}.ToValue());
  return 1;
}

/// A rotation turns a vector, or follows another rotation.
int Multiply(lua_State* thread) {
  if (!At(thread, 1) || At(thread, 1)->kind != Kind::Quat) return Arithmetic<std::multiplies<>>(thread);
  const Quat rotation = read::Rotation(Read(thread, 1));
  const Value other = Read(thread, 2);
  PushVector(thread, other.If<Quat>() ? Value(rotation * *other.If<Quat>()) : Value(rotation * FromValue<Vec3>(other)));
  return 1;
}

int Negate(lua_State* thread) {
  PushVector(thread, Vector{At(thread, 1)->kind, -At(thread, 1)->numbers}.ToValue());
  return 1;
}

int Equal(lua_State* thread) {
  lua_pushboolean(thread, VectorAt(thread, 1) == VectorAt(thread, 2));
  return 1;
}

int Name(lua_State* thread) {
  Vector& vector = *At(thread, 1);
  std::string numbers;
  for (const std::string_view name : LayoutOf(vector.kind).components) {
    if (!name.empty()) numbers += fmt::format("{}{}", numbers.empty() ? "" : ", ", *vector.Component(name));
  }
  Push(thread, fmt::format("{}({})", LayoutOf(vector.kind).typeName, numbers));
  return 1;
}

}  // namespace

void OpenVectors(lua_State* thread) {
  AddMetatable(thread, kVectorKind,
               {{"__index", Wrapped<Index>},
                {"__newindex", Wrapped<Assign>},
                {"__add", Wrapped<Arithmetic<std::plus<>>>},
                {"__sub", Wrapped<Arithmetic<std::minus<>>>},
                {"__mul", Wrapped<Multiply>},
                {"__div", Wrapped<Arithmetic<std::divides<>>>},
                {"__unm", Wrapped<Negate>},
                {"__eq", Wrapped<Equal>},
                {"__tostring", Wrapped<Name>}});
}

void PushVector(lua_State* thread, const Value& vector) {
  new (lua_newuserdatauv(thread, sizeof(Vector), 0)) Vector(Vector::Of(vector));
  luaL_setmetatable(thread, kVectorKind);
}

std::optional<Value> VectorAt(lua_State* thread, int index) {
  const Vector* vector = At(thread, index);
  return vector ? std::optional(vector->ToValue()) : std::nullopt;
}

}  // namespace lua::bridge
