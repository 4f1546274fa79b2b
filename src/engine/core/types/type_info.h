// The type registry as its readers see it: templates, deep copy, calls by name and scripts. type.h fills it.
#pragma once

#include <functional>
#include <map>

#include "engine/core/event.h"
#include "engine/core/types/shape.h"

namespace engine {

struct FieldInfo {
  std::string name;
  const Shape* shape = nullptr;
  bool isStatic = false;
  bool isStored = false;  ///< Part of the object's state, and so carried into a copy.
  std::function<Value(Object* self)> get;
  std::function<void(Object* self, const Value& value)> set;  ///< Empty when read-only.
};

struct MethodInfo {
  bool isStatic = false;
  std::vector<const Shape*> parameters;  ///< Without the out-values.
  ValueList defaults;                    ///< Of the last parameters.
  /// Takes exactly one argument for each parameter. Out-values are appended to `outs` unless that is null.
  std::function<Value(Object* self, Arguments arguments, ValueList* outs)> invoke;
  bool returnsValue = false;
};

/// The methods of one name, a class's own before those of its bases.
struct Overloads {
  std::string name;
  std::vector<MethodInfo> methods;

  /// The one that suits the arguments best, if any. Without an instance only static ones count.
  const MethodInfo* Choose(Arguments arguments, bool haveInstance) const;
  /// Chooses, fills in defaults and calls. Throws TypeError when none suits.
  Value Call(Object* self, Arguments arguments, ValueList* outs = nullptr) const;
};

struct EventInfo {
  std::string name;
  std::function<EventBase&(Object& self)> get;
  std::function<ListenerId(Object& self, Owner owner, Callback callback)> add;
};

/// A registered type, with all that it inherits.
struct TypeInfo {
  std::string name;
  const std::type_info* type = nullptr;
  const TypeInfo* base = nullptr;
  bool isEnum = false;  ///< Then its values are its static fields.
  bool (*accepts)(const Object&) = nullptr;
  /// Makes a blank one: set for components, and for whatever has a constructor without parameters.
  std::unique_ptr<Object> (*make)() = nullptr;

  Overloads constructors;
  std::vector<FieldInfo> fields;  ///< The bases' first, each in the order described.
  std::map<std::string, Overloads, std::less<>> methods;
  std::vector<EventInfo> events;

  bool IsA(const TypeInfo& other) const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  const Overloads* FindMethod(std::string_view methodName) const;
  const EventInfo* FindEvent(std::string_view eventName) const;
};

/// Filled once at start-up, on the main thread, by each folder's Register...Types function.
class Types {
 public:
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& type);
  /// The object's class or, when that is not registered, the nearest base that is.
  static const TypeInfo* Of(const Object& object);
  /// In the order of registration, so bases come first.
  static std::vector<const TypeInfo*> All();

  /// A blank entry, or null when the type is registered already. Throws when another type has the name.
  static TypeInfo* Add(std::string name, const std::type_info& type);
  /// Makes `type` start with the members of `base`, which must be registered.
  static void Inherit(TypeInfo& type, const std::type_info& base);
};

/// Each of these throws TypeError when the object's class has no such member or a value does not suit it.
Value CallByName(Object& object, std::string_view method, Arguments arguments = {});
Value GetField(Object& object, std::string_view field);
void SetField(Object& object, std::string_view field, const Value& value);

}  // namespace engine
