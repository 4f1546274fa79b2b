/*
 * Keeps one process-wide registry of described types and answers lookups by name, by C++ type and
 * by live object. A call by name goes from the object to its TypeInfo, then to the Overloads of
 * that name, which score every method against the arguments, fill in what was left out and invoke
 * the winner. Bases have to be registered before the types derived from them, because Inherit
 * copies the base's members on the spot and Types::Of relies on the order.
 */
#include "engine/core/types/type_info.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
  // A deque, because adding at its end leaves existing entries where they are: both maps,
  // `nearest` and each `base` hold pointers to them.
  std::deque<TypeInfo> all;
  std::map<std::string, const TypeInfo*, std::less<>> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
  std::unordered_map<const std::type_info*, const TypeInfo*> nearest;  ///< What Types::Of has answered.
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

bool TakesRest(const MethodInfo& method) {
  return !method.parameters.empty() && method.parameters.back()->kind == Shape::Kind::Rest;
}

size_t FixedCount(const MethodInfo& method) { return method.parameters.size() - (TakesRest(method) ? 1 : 0); }

/// What a call that leaves the parameter out passes: its default, or else nil, as in a script.
const Value& Omitted(const MethodInfo& method, size_t index) {
  static const Value kNil;
  // With three fixed parameters and one default, firstDefault is 2: index 1 yields nil and index 2
  // yields defaults[0]. There must be no more defaults than fixed parameters, or the unsigned
  // subtraction wraps.
  const size_t firstDefault = FixedCount(method) - method.defaults.size();
  return index >= firstDefault ? method.defaults[index - firstDefault] : kNil;
}

/// Higher is better; negative when the method cannot take the arguments.
int Score(const MethodInfo& method, Arguments arguments) {
  const size_t count = FixedCount(method);
  if (arguments.size() > count && !TakesRest(method)) return -1;
  // The other terms are all even, so the one point lost for a rest parameter only settles ties, in
  // favour of the method without one.
  int score = 1000 - (TakesRest(method) ? 1 : 0);
  for (size_t i = 0; i < count; ++i) {
    const bool given = i < arguments.size();
    // Parameters left out are tested too, so a method without a default there is ruled out unless
    // the parameter accepts nil. Arguments that go into the rest list are not looked at.
    const Fit fit = FitOf(given ? arguments[i] : Omitted(method, i), *method.parameters[i]);
    if (fit == Fit::None) return -1;
    score += given ? 2 * static_cast<int>(fit) : -4;
  }
  return score;
}

ValueList Completed(const MethodInfo& method, Arguments arguments) {
  const size_t count = FixedCount(method);
  ValueList completed;
  for (size_t i = 0; i < count; ++i) completed.push_back(i < arguments.size() ? arguments[i] : Omitted(method, i));
  // The rest becomes a single list argument. With two fixed parameters, five arguments leave a
  // list of three; one argument leaves an empty list, and the min keeps the start within the span.
  if (TakesRest(method))
    completed.push_back(ValueList(arguments.begin() + std::min(count, arguments.size()), arguments.end()));
  return completed;
}

/// The last of that name, so that a class's own member hides an inherited one.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
  // Searches from the back, since Inherit puts the base's members in front.
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.name == name; });
  return found == members.rend() ? nullptr : &*found;
}

const FieldInfo& FieldOf(const Object& object, std::string_view name) {
  const TypeInfo* type = Types::Of(object);
  const FieldInfo* field = type ? type->FindField(name) : nullptr;
  if (!field) throw TypeError("{} has no field \"{}\"", ReadableName(typeid(object)), name);
  return *field;
}

}  // namespace

const MethodInfo* Overloads::Choose(Arguments arguments, bool haveInstance) const {
  const MethodInfo* best = nullptr;
  int bestScore = -1;
  for (const MethodInfo& method : methods) {
    const int score = method.isStatic || haveInstance ? Score(method, arguments) : -1;
    // Strictly greater, so the earlier of two equals wins, which is a class's own method before an
    // inherited one. A score of -1 can never win.
    if (score > bestScore) {
      best = &method;
      bestScore = score;
    }
  }
  return best;
}

Value Overloads::Call(Object* self, Arguments arguments, ValueList* outs) const {
  const MethodInfo* method = Choose(arguments, self != nullptr);
  if (!method) {
    std::string kinds;
    for (const Value& argument : arguments) kinds += (kinds.empty() ? "" : ", ") + argument.KindName();
    throw TypeError("{} cannot be called with ({})", name, kinds);
  }
  // Only an exact count without a rest parameter can pass the caller's span straight through.
  // Otherwise a completed list is built, which lives until invoke returns.
  if (arguments.size() == method->parameters.size() && !TakesRest(*method))
    return method->invoke(self, arguments, outs);
  return method->invoke(self, Completed(*method, arguments), outs);
}

// Comparing addresses is enough, as Add makes no second entry for a type.
bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const EventInfo* TypeInfo::FindEvent(std::string_view eventName) const { return FindNamed(events, eventName); }

const Overloads* TypeInfo::FindMethod(std::string_view methodName) const {
  const auto found = methods.find(methodName);
  return found == methods.end() ? nullptr : &found->second;
}

const TypeInfo* Types::Find(std::string_view name) {
  const auto& byName = GetRegistry().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* Types::Find(const std::type_info& type) {
  const auto& byType = GetRegistry().byType;
  const auto found = byType.find(type);
  return found == byType.end() ? nullptr : found->second;
}

const TypeInfo* Types::Of(const Object& object) {
  // Stores null before searching, so a class with no registered base is remembered as well and not
  // searched for again.
  auto [entry, isNew] = GetRegistry().nearest.try_emplace(&typeid(object), nullptr);
  if (isNew) {
    // Bases are registered before what derives from them, so the last match is the nearest.
    for (const TypeInfo& type : GetRegistry().all) {
      // Does not stop at the first match: if A and then its derived B are registered, an object of
      // an unregistered class derived from B matches both, and B stays.
      if (type.accepts && type.accepts(object)) entry->second = &type;
    }
  }
  return entry->second;
}

std::vector<const TypeInfo*> Types::All() {
  std::vector<const TypeInfo*> all;
  for (const TypeInfo& type : GetRegistry().all) all.push_back(&type);
  return all;
}

TypeInfo* Types::Add(std::string name, const std::type_info& type) {
  // Tested before the name, so that adding the same type again returns null instead of throwing
  // over its own name.
  if (Find(type)) return nullptr;
  if (Find(name)) throw TypeError("Two types are registered as \"{}\"", name);
  Registry& registry = GetRegistry();
  TypeInfo& info = registry.all.emplace_back();
  info.name = info.constructors.name = std::move(name);
  info.type = &type;
  registry.byName[info.name] = registry.byType[type] = &info;
  // The new type may be nearer to some class than the answer remembered for it, so all answers are
  // dropped.
  registry.nearest.clear();
  return &info;
}

void Types::Inherit(TypeInfo& type, const std::type_info& base) {
  type.base = Find(base);
  if (!type.base) throw TypeError("{} must be registered before {}", ReadableName(base), type.name);
  // The copies below replace the whole containers, so members described earlier would be lost.
  // Members that the base gains later do not reach this type.
  if (!type.fields.empty() || !type.methods.empty()) throw TypeError("{} must name its base first", type.name);
  type.fields = type.base->fields;
  type.methods = type.base->methods;
  type.events = type.base->events;
}

Value CallByName(Object& object, std::string_view method, Arguments arguments) {
  const TypeInfo* type = Types::Of(object);
  const Overloads* overloads = type ? type->FindMethod(method) : nullptr;
  if (!overloads) throw TypeError("{} has no method \"{}\"", ReadableName(typeid(object)), method);
  // No list for out-values is passed, so a caller by name gets only the return value.
  return overloads->Call(&object, arguments);
}

Value GetField(Object& object, std::string_view field) { return FieldOf(object, field).get(&object); }

void SetField(Object& object, std::string_view name, const Value& value) {
  const FieldInfo& field = FieldOf(object, name);
  if (!field.set) throw TypeError("The field \"{}\" is read-only", name);
  field.set(&object, value);
}

}  // namespace engine
