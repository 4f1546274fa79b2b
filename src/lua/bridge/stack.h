// Values on their way to and from the Lua stack. Internal to the bridge.
#pragma once

// The library is built as C++, so that its errors unwind; its headers still give it C linkage.
#include <lua.hpp>

#include "lua/bridge/lua_state.h"

namespace lua::bridge {

void Push(lua_State* thread, const Value& value);

/// `shape` says what a table or a function is wanted as. Where it asks for no data, a table comes as a LuaTable.
Value Read(lua_State* thread, int index, const Shape& shape = {});
/// Whether a table given for this shape is copied, or a function made a routine.
bool Reshapes(const Shape& shape);

/// Objects and classes (objects.cpp).
void OpenObjects(lua_State* thread);
void PushObject(lua_State* thread, const Value& object);
/// Null unless the value is one of ours.
const Value* ObjectAt(lua_State* thread, int index);
const TypeInfo* ClassAt(lua_State* thread, int index);
/// Pushes a function that calls the overloads with all its arguments, and with no instance.
void PushStatic(lua_State* thread, const Overloads& overloads);

/// Vectors, rotations, colours and rectangles (vectors.cpp).
void OpenVectors(lua_State* thread);
void PushVector(lua_State* thread, const Value& vector);
std::optional<Value> VectorAt(lua_State* thread, int index);

/// Runs the function as a coroutine, waiting for whatever it yields (script_routine.cpp).
Routine RunAsRoutine(std::shared_ptr<LuaFunction> function);

/// A Lua function made of a C++ one: what that throws becomes a Lua error at the calling line.
template <int (*function)(lua_State*)>
int Wrapped(lua_State* thread) {
  std::string message;
  try {
    return function(thread);
  } catch (const std::exception& error) {
    message = error.what();
  }
  return luaL_error(thread, "%s", message.c_str());
}

inline std::string_view TextAt(lua_State* thread, int index) {
  size_t length = 0;
  const char* text = lua_type(thread, index) == LUA_TSTRING ? lua_tolstring(thread, index, &length) : "";
  return {text, length};
}

/// Registers a metatable that scripts cannot get at.
void AddMetatable(lua_State* thread, const char* name, std::initializer_list<luaL_Reg> functions);

}  // namespace lua::bridge
