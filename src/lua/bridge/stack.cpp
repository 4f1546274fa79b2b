#include "lua/bridge/stack.h"

namespace lua::bridge {
namespace {

using Kind = Value::Kind;

const Shape kNumber{Shape::Kind::Float};

bool IsRoutine(const Shape& shape) { return shape.type && *shape.type == typeid(RoutineValue); }

ValueList ReadList(lua_State* thread, int index, const Shape& element) {
  ValueList list;
  for (lua_Integer i = 1, count = static_cast<lua_Integer>(lua_rawlen(thread, index)); i <= count; ++i) {
    lua_rawgeti(thread, index, i);
    list.push_back(Read(thread, -1, element));
    lua_pop(thread, 1);
  }
  return list;
}

ValueMap ReadMap(lua_State* thread, int index, const std::function<const Shape&(std::string_view key)>& shapeOf) {
  ValueMap map;
  for (lua_pushnil(thread); lua_next(thread, index); lua_pop(thread, 1)) {
    if (lua_type(thread, -2) != LUA_TSTRING) throw TypeError("expected a table whose keys are texts");
    const std::string_view key = TextAt(thread, -2);
    map.push_back({std::string(key), Read(thread, -1, shapeOf(key))});
  }
  std::ranges::sort(map, {}, &ValueEntry::key);  // Lua's own order differs from run to run.
  return map;
}

Value ReadTable(lua_State* thread, int index, const Shape& shape) {
  // Each level of nesting holds a place on the stack; this stops a table that contains itself.
  constexpr int kDeepestStack = 400;
  if (lua_gettop(thread) > kDeepestStack) throw TypeError("the table is nested too deeply");
  luaL_checkstack(thread, 4, nullptr);
  switch (shape.kind) {
    case Shape::Kind::Optional:
      return ReadTable(thread, index, *shape.element);
    case Shape::Kind::List:
      return ReadList(thread, index, *shape.element);
    case Shape::Kind::Map:
      return ReadMap(thread, index, [&](std::string_view) -> const Shape& { return *shape.element; });
    case Shape::Kind::Struct:
      return ReadMap(thread, index, [type = Types::Find(*shape.type)](std::string_view key) -> const Shape& {
        const FieldInfo* field = type ? type->FindField(key) : nullptr;
        if (!field) throw TypeError("{} has no field \"{}\"", type ? type->name : "the struct", key);
        return *field->shape;
      });
    default:
      if (!Reshapes(shape) || IsRoutine(shape)) return LuaState::Of(thread).TableAt(thread, index).get();
      if (lua_rawlen(thread, index) > 0) return ReadList(thread, index, kNumber);
      return ReadMap(thread, index, [](std::string_view) -> const Shape& { return kNumber; });
  }
}

Value ReadUserdata(lua_State* thread, int index) {
  if (const Value* object = ObjectAt(thread, index)) return *object;
  if (auto vector = VectorAt(thread, index)) return std::move(*vector);
  if (const TypeInfo* type = ClassAt(thread, index)) return type->name;
  throw TypeError("this kind of userdata cannot leave Lua");
}

/// Lets a script call what C++ hands it.
int CallCallback(lua_State* thread) {
  ValueList arguments;
  for (int i = 1; i <= lua_gettop(thread); ++i) arguments.push_back(Read(thread, i));
  Push(thread, FromValue<Callback>(ReadUserdata(thread, lua_upvalueindex(1)))->Call(arguments));
  return 1;
}

void PushCallback(lua_State* thread, const Callback& callback) {
  if (const auto* function = dynamic_cast<const LuaFunction*>(callback.get())) return function->Push(thread);
  PushObject(thread, callback);
  lua_pushcclosure(thread, Wrapped<CallCallback>, 1);
}

}  // namespace

bool Reshapes(const Shape& shape) {
  using enum Shape::Kind;
  if (shape.kind == Optional) return Reshapes(*shape.element);
  return (shape.kind >= Vec2 && shape.kind <= Rect) || shape.kind == List || shape.kind == Map ||
         shape.kind == Struct || IsRoutine(shape);
}

void Push(lua_State* thread, const Value& value) {
  luaL_checkstack(thread, 6, nullptr);
  switch (value.GetKind()) {
    case Kind::Nil:
      return lua_pushnil(thread);
    case Kind::Bool:
      return lua_pushboolean(thread, *value.If<bool>());
    case Kind::Int:
      return lua_pushinteger(thread, *value.If<int64_t>());
    case Kind::Float:
      return lua_pushnumber(thread, *value.If<double>());
    case Kind::Text:
    case Kind::Bytes: {
      const std::string_view text = value.If<Bytes>() ? AsText(*value.If<Bytes>()) : *value.If<std::string>();
      lua_pushlstring(thread, text.data(), text.size());
      return;
    }
    case Kind::List:
      lua_newtable(thread);
      for (lua_Integer i = 0; const Value& item : *value.If<ValueList>()) {
        Push(thread, item);
        lua_rawseti(thread, -2, ++i);
      }
      return;
    case Kind::Map:
      lua_newtable(thread);
      for (const auto& [key, item] : *value.If<ValueMap>()) {
        Push(thread, key);
        Push(thread, item);
        lua_rawset(thread, -3);
      }
      return;
    case Kind::Object:
      if (const auto* table = dynamic_cast<const LuaTable*>(value.GetObject())) return table->Push(thread);
      return value.GetObject() ? PushObject(thread, value) : lua_pushnil(thread);
    case Kind::Callback:
      return PushCallback(thread, *value.If<Callback>());
    default:
      return PushVector(thread, value);
  }
}

Value Read(lua_State* thread, int index, const Shape& shape) {
  index = lua_absindex(thread, index);
  switch (lua_type(thread, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return lua_toboolean(thread, index) != 0;
    case LUA_TNUMBER:
      return lua_isinteger(thread, index) ? Value(lua_tointeger(thread, index)) : Value(lua_tonumber(thread, index));
    case LUA_TSTRING:
      return std::string(TextAt(thread, index));
    case LUA_TTABLE:
      return ReadTable(thread, index, shape);
    case LUA_TFUNCTION: {
      auto function = LuaState::Of(thread).FunctionAt(thread, index);
      return IsRoutine(shape) ? Convert<Routine>::To(RunAsRoutine(std::move(function))) : Callback(std::move(function));
    }
    case LUA_TUSERDATA:
      return ReadUserdata(thread, index);
    default:
      throw TypeError("a {} cannot leave Lua", luaL_typename(thread, index));
  }
}

void AddMetatable(lua_State* thread, const char* name, std::initializer_list<luaL_Reg> functions) {
  luaL_newmetatable(thread, name);
  for (const auto& [key, function] : functions) {
    lua_pushcfunction(thread, function);
    lua_setfield(thread, -2, key);
  }
  lua_pushboolean(thread, false);
  lua_setfield(thread, -2, "__metatable");
  lua_pop(thread, 1);
}

}  // namespace lua::bridge
