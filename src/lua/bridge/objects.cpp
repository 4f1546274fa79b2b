// How scripts see registered classes and their objects: the one binding that serves them all.

#include "lua/bridge/event_handle.h"
#include "lua/bridge/host_array.h"
#include "lua/bridge/stack.h"

namespace lua {
namespace {

/// Filled at registration, like the type registry.
std::vector<const TypeInfo*>& ExtensionClasses() {
  static std::vector<const TypeInfo*> classes;
  return classes;
}

}  // namespace

void AddExtensionClass(const std::string& typeName) {
  const TypeInfo* type = Types::Find(typeName);
  if (!type) throw TypeError("There is no type \"{}\"", typeName);
  if (!std::ranges::count(ExtensionClasses(), type)) ExtensionClasses().push_back(type);
}

namespace bridge {
namespace {

constexpr const char* kObjectKind = "object";
constexpr const char* kClassKind = "class";
constexpr const char* kKnownObjects = "known objects";  ///< Userdata by address, weakly, so that they compare equal.
constexpr const char* kMembers = "members";             ///< For each type, what each name has been found to mean.

template <class T>
const T& Upvalue(lua_State* thread) {
  return *static_cast<const T*>(lua_touserdata(thread, lua_upvalueindex(1)));
}

void PushPointer(lua_State* thread, const void* pointer) { lua_pushlightuserdata(thread, const_cast<void*>(pointer)); }

/// What the argument at this position is wanted as, by the first overload for which that makes a difference.
const Shape& WantedShape(const Overloads& overloads, size_t position) {
  static const Shape kAny;
  for (const MethodInfo& method : overloads.methods) {
    if (position < method.parameters.size() && Reshapes(*method.parameters[position]))
      return *method.parameters[position];
  }
  return kAny;
}

/// Calls with the arguments from `first` on, and returns the result followed by the out-values.
int Invoke(lua_State* thread, const Overloads& overloads, Object* self, int first) {
  ValueList arguments, outs;
  arguments.reserve(std::max(0, lua_gettop(thread) - first + 1));
  for (int i = first; i <= lua_gettop(thread); ++i)
    arguments.push_back(Read(thread, i, WantedShape(overloads, i - first)));
  const Value result = overloads.Call(self, arguments, &outs);
  const int before = lua_gettop(thread);
  if (outs.empty() || overloads.Choose(arguments, self != nullptr)->returnsValue) Push(thread, result);
  for (const Value& out : outs) Push(thread, out);
  return lua_gettop(thread) - before;
}

Object& LivingObject(lua_State* thread, std::string_view member) {
  const Value* value = ObjectAt(thread, 1);
  if (!value) throw TypeError("{} needs an object: call it with a colon", member);
  if (!value->GetObject()) throw DeadObjectError("{} is used on an object that has been destroyed", member);
  return *value->GetObject();
}

int CallMethod(lua_State* thread) {
  const auto& overloads = Upvalue<Overloads>(thread);
  return Invoke(thread, overloads, &LivingObject(thread, overloads.name), 2);
}

int CallStatic(lua_State* thread) { return Invoke(thread, Upvalue<Overloads>(thread), nullptr, 1); }

const Overloads* FindExtension(const Object& object, std::string_view name) {
  const auto takesObject = [&](const MethodInfo& method) {
    const Shape* first = method.parameters.empty() ? nullptr : method.parameters.front();
    return method.isStatic && first && first->accepts && first->accepts(object);
  };
  for (const TypeInfo* extensions : ExtensionClasses()) {
    const Overloads* overloads = extensions->FindMethod(name);
    if (overloads && std::ranges::any_of(overloads->methods, takesObject)) return overloads;
  }
  return nullptr;
}

/// Pushes what the key at 2 means for the type: a field's address, a function, or nil.
int PushMember(lua_State* thread, const TypeInfo& type, const Object& object) {
  lua_getfield(thread, LUA_REGISTRYINDEX, kMembers);
  if (lua_rawgetp(thread, -1, &type) == LUA_TNIL) {
    lua_pop(thread, 1);
    lua_newtable(thread);
    lua_pushvalue(thread, -1);
    lua_rawsetp(thread, -3, &type);
  }
  lua_pushvalue(thread, 2);
  if (const int kind = lua_rawget(thread, -2); kind != LUA_TNIL) return kind;

  const std::string_view name = TextAt(thread, 2);
  if (const FieldInfo* field = type.FindField(name)) {
    PushPointer(thread, field);
  } else if (const Overloads* method = type.FindMethod(name)) {
    PushPointer(thread, method);
    lua_pushcclosure(thread, Wrapped<CallMethod>, 1);
  } else if (const Overloads* extension = FindExtension(object, name)) {
    PushStatic(thread, *extension);
  } else {
    return LUA_TNIL;
  }
  lua_pushvalue(thread, 2);
  lua_pushvalue(thread, -2);
  lua_rawset(thread, -5);
  return lua_type(thread, -1);
}

const TypeInfo& TypeOf(const Object& object) {
  static const TypeInfo kUnregistered{.name = "This object"};
  const TypeInfo* type = Types::Of(object);
  return type ? *type : kUnregistered;
}

void Assign(lua_State* thread, const TypeInfo& type, const FieldInfo* field, Object* self) {
  if (!field || !field->set) throw TypeError("{} has no field \"{}\" that can be set", type.name, TextAt(thread, 2));
  field->set(self, Read(thread, 3, *field->shape));
}

/// The array for a numeric key; throws for any other object.
HostArray* IndexedArray(lua_State* thread) {
  if (lua_type(thread, 2) != LUA_TNUMBER) return nullptr;
  Object& object = LivingObject(thread, "An index");
  auto* array = dynamic_cast<HostArray*>(&object);
  if (!array) throw TypeError("{} cannot be indexed by a number", TypeOf(object).name);
  return array;
}

int IndexObject(lua_State* thread) {
  if (const HostArray* array = IndexedArray(thread)) return Push(thread, array->At(luaL_checkinteger(thread, 2))), 1;
  const std::string_view name = TextAt(thread, 2);
  // The one thing that a destroyed object still answers.
  if (name == "IsDestroy" && !ObjectAt(thread, 1)->GetObject()) return lua_pushboolean(thread, true), 1;
  Object& object = LivingObject(thread, name);
  const TypeInfo& type = TypeOf(object);
  const int kind = PushMember(thread, type, object);
  if (kind == LUA_TLIGHTUSERDATA) {
    Push(thread, static_cast<const FieldInfo*>(lua_touserdata(thread, -1))->get(&object));
  } else if (kind == LUA_TNIL) {
    const EventInfo* event = type.FindEvent(name);
    if (!event && name != "IsDestroy") throw TypeError("{} has no member \"{}\"", type.name, name);
    Push(thread, event ? ToValue(std::make_shared<EventHandle>(&object, *event, &LuaState::Of(thread))) : Value(false));
  }
  return 1;
}

int AssignObject(lua_State* thread) {
  if (HostArray* array = IndexedArray(thread)) {
    array->Set(luaL_checkinteger(thread, 2), Read(thread, 3, Shape()));
    return 0;
  }
  Object& object = LivingObject(thread, TextAt(thread, 2));
  const TypeInfo& type = TypeOf(object);
  const bool isField = PushMember(thread, type, object) == LUA_TLIGHTUSERDATA;
  Assign(thread, type, isField ? static_cast<const FieldInfo*>(lua_touserdata(thread, -1)) : nullptr, &object);
  return 0;
}

int MeasureObject(lua_State* thread) {
  Object& object = LivingObject(thread, "#");
  const auto* array = dynamic_cast<const HostArray*>(&object);
  if (!array) throw TypeError("{} has no length", TypeOf(object).name);
  lua_pushinteger(thread, array->Length());
  return 1;
}

int NameObject(lua_State* thread) {
  const Value& value = *ObjectAt(thread, 1);
  Push(thread, value.GetObject() ? TypeOf(*value.GetObject()).name : value.KindName());
  return 1;
}

int CollectObject(lua_State* thread) {
  // Emptied rather than destroyed: another finaliser may still reach the userdata.
  std::exchange(*static_cast<Value*>(lua_touserdata(thread, 1)), {});
  return 0;
}

int IndexClass(lua_State* thread) {
  const TypeInfo& type = *ClassAt(thread, 1);
  const std::string_view name = TextAt(thread, 2);
  if (const FieldInfo* field = type.FindField(name); field && field->isStatic) {
    Push(thread, field->get(nullptr));
  } else if (const Overloads* overloads = type.FindMethod(name)) {
    PushStatic(thread, *overloads);
  } else {
    throw TypeError("{} has no static member \"{}\"", type.name, name);
  }
  return 1;
}

int AssignClass(lua_State* thread) {
  const TypeInfo& type = *ClassAt(thread, 1);
  const FieldInfo* field = type.FindField(TextAt(thread, 2));
  Assign(thread, type, field && field->isStatic ? field : nullptr, nullptr);
  return 0;
}

/// A type that is no class of its own, such as Vec3, has a static New in place of constructors.
int Construct(lua_State* thread) {
  const TypeInfo& type = *ClassAt(thread, 1);
  const Overloads* factory = type.constructors.methods.empty() ? type.FindMethod("New") : nullptr;
  return Invoke(thread, factory ? *factory : type.constructors, nullptr, 2);
}

int NameClass(lua_State* thread) {
  Push(thread, ClassAt(thread, 1)->name);
  return 1;
}

/// The table Types finds a class when it is first asked for it.
int FindClass(lua_State* thread) {
  luaL_checktype(thread, 1, LUA_TTABLE);
  const TypeInfo* type = Types::Find(TextAt(thread, 2));
  if (!type) return 0;
  *static_cast<const TypeInfo**>(lua_newuserdatauv(thread, sizeof type, 0)) = type;
  luaL_setmetatable(thread, kClassKind);
  lua_pushvalue(thread, 2);
  lua_pushvalue(thread, -2);
  lua_rawset(thread, 1);
  return 1;
}

/// Gives the table on top a metatable whose `key` is the value that was on top of it.
void SetMetafield(lua_State* thread, const char* key) {
  lua_newtable(thread);
  lua_insert(thread, -2);
  lua_setfield(thread, -2, key);
  lua_setmetatable(thread, -2);
}

}  // namespace

void OpenObjects(lua_State* thread) {
  AddMetatable(thread, kObjectKind,
               {{"__index", Wrapped<IndexObject>},
                {"__newindex", Wrapped<AssignObject>},
                {"__len", Wrapped<MeasureObject>},
                {"__tostring", Wrapped<NameObject>},
                {"__gc", CollectObject}});
  AddMetatable(thread, kClassKind,
               {{"__index", Wrapped<IndexClass>},
                {"__newindex", Wrapped<AssignClass>},
                {"__tostring", Wrapped<NameClass>},
                {"__call", Wrapped<Construct>}});

  lua_newtable(thread);
  lua_setfield(thread, LUA_REGISTRYINDEX, kMembers);
  lua_newtable(thread);
  lua_pushliteral(thread, "v");
  SetMetafield(thread, "__mode");
  lua_setfield(thread, LUA_REGISTRYINDEX, kKnownObjects);

  // A global that no script has set is looked for in Types.
  lua_pushglobaltable(thread);
  lua_newtable(thread);
  lua_pushcfunction(thread, Wrapped<FindClass>);
  SetMetafield(thread, "__index");
  lua_pushvalue(thread, -1);
  lua_setfield(thread, -3, "Types");
  SetMetafield(thread, "__index");
  lua_pop(thread, 1);
}

void PushObject(lua_State* thread, const Value& value) {
  const Object* object = value.GetObject();
  lua_getfield(thread, LUA_REGISTRYINDEX, kKnownObjects);
  // The userdata found may be that of a destroyed object which had this address.
  if (lua_rawgetp(thread, -1, object) == LUA_TNIL || ObjectAt(thread, -1)->GetObject() != object) {
    lua_pop(thread, 1);
    new (lua_newuserdatauv(thread, sizeof(Value), 0)) Value(value);
    luaL_setmetatable(thread, kObjectKind);
    if (object) {
      lua_pushvalue(thread, -1);
      lua_rawsetp(thread, -3, object);
    }
  }
  lua_remove(thread, -2);
}

const Value* ObjectAt(lua_State* thread, int index) {
  return static_cast<const Value*>(luaL_testudata(thread, index, kObjectKind));
}

const TypeInfo* ClassAt(lua_State* thread, int index) {
  const auto* held = static_cast<const TypeInfo**>(luaL_testudata(thread, index, kClassKind));
  return held ? *held : nullptr;
}

void PushStatic(lua_State* thread, const Overloads& overloads) {
  PushPointer(thread, &overloads);
  lua_pushcclosure(thread, Wrapped<CallStatic>, 1);
}

}  // namespace bridge
}  // namespace lua
