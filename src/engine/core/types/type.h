// How a class lists its members for the registry, once, beside its code:
//
//   void TipBanner::Describe(Type<TipBanner>& type) {
//     type.Base<Component>().Field("label", &TipBanner::m_label).Method("Hide", &TipBanner::Hide);
//   }
//
// and, in its folder's Register...Types function, `Register<TipBanner>("TipBanner")`.
#pragma once

#include "engine/core/types/convert.h"

namespace engine {

class Component;

namespace detail {

template <class... T>
struct TypeList {};

/// The parameters of a function, a lambda or a method; a method's first one is its object.
template <class R, class... P>
TypeList<P...> ParametersOf(R (*)(P...));
template <class R, class C, class... P>
TypeList<C&, P...> ParametersOf(R (C::*)(P...));
template <class R, class C, class... P>
TypeList<C&, P...> ParametersOf(R (C::*)(P...) const);
template <class Lambda>
auto ParametersOf(Lambda lambda) -> decltype(ParametersOf(+lambda));

template <class... Parameters>
std::vector<const Shape*> InputShapes() {
  std::vector<const Shape*> shapes{Argument<Parameters>::kShape...};
  std::erase(shapes, nullptr);
  return shapes;
}

template <class T>
constexpr const Shape* ShapeOf() {
  return Argument<const std::remove_cvref_t<T>&>::kShape;
}

}  // namespace detail

/// T is an Object, which values refer to, or a plain struct, which they copy. Wherever a method is asked for, a
/// function or a lambda without captures whose first parameter is `T&` will do.
template <class T>
class Type {
 public:
  using Stored = std::conditional_t<std::derived_from<T, Object>, T, Boxed<T>>;

  explicit Type(TypeInfo& info) : m_info(info) {
    m_info.accepts = &detail::IsInstance<Stored>;
    if constexpr (std::is_default_constructible_v<T> && (std::is_convertible_v<T*, Component*> || !kIsObject)) {
      m_info.make = &Make;
    }
  }

  /// Comes first.
  template <class B>
    requires std::derived_from<T, B>
  Type& Base() {
    Types::Inherit(m_info, typeid(B));
    return *this;
  }

  /// Not for components, which are added to an object instead.
  template <class... Parameters>
  Type& Constructor(ValueList defaults = {}) {
    if constexpr (sizeof...(Parameters) == 0) m_info.make = &Make;
    const auto construct = [](Parameters... parameters) {
      if constexpr (kIsObject) {
        return std::make_shared<T>(std::forward<Parameters>(parameters)...);
      } else {
        return T{std::forward<Parameters>(parameters)...};
      }
    };
    m_info.constructors.methods.push_back(
        StaticInfo(construct, detail::TypeList<Parameters...>(), std::move(defaults)));
    return *this;
  }

  /// State that templates set and a copy keeps.
  template <class Member, class Class>
  Type& Field(std::string name, Member Class::* member) {
    return Field(std::move(name), member, [member](T& self, Member value) { self.*member = std::move(value); });
  }
  /// The same through accessors. A template calls the setter before the component's OnCreate.
  template <class Getter, class Setter>
  Type& Field(std::string name, Getter get, Setter set) {
    Property(std::move(name), get, set);
    m_info.fields.back().isStored = true;
    return *this;
  }

  /// A value that a copy does not keep: it follows from others, or is known only at run time.
  template <class Getter>
  Type& Property(std::string name, Getter get) {
    m_info.fields.push_back({std::move(name), detail::ShapeOf<std::invoke_result_t<Getter, T&>>(), false, false,
                             [get](Object* self) { return ToValue(std::invoke(get, Self(self))); }});
    return *this;
  }
  template <class Getter, class Setter>
  Type& Property(std::string name, Getter get, Setter set) {
    using Held = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
    Property(std::move(name), get);
    m_info.fields.back().set = [set](Object* self, const Value& value) {
      std::invoke(set, Self(self), Convert<Held>::From(value));
    };
    return *this;
  }

  /// Naming a method again adds an overload. `defaults` are those of the last parameters. A parameter that is a plain
  /// reference to anything but an Object is an out-value.
  template <class Function>
  Type& Method(std::string name, Function function, ValueList defaults = {}) {
    return AddMethod(std::move(name),
                     MemberInfo(function, decltype(detail::ParametersOf(function))(), std::move(defaults)));
  }

  template <class Function>
  Type& Static(std::string name, Function function, ValueList defaults = {}) {
    return AddMethod(std::move(name),
                     StaticInfo(function, decltype(detail::ParametersOf(function))(), std::move(defaults)));
  }

  template <class Getter>
  Type& StaticProperty(std::string name, Getter get) {
    m_info.fields.push_back(
        {std::move(name), detail::ShapeOf<decltype(get())>(), true, false, [get](Object*) { return ToValue(get()); }});
    return *this;
  }
  template <class Getter, class Setter>
  Type& StaticProperty(std::string name, Getter get, Setter set) {
    using Held = std::remove_cvref_t<decltype(get())>;
    StaticProperty(std::move(name), get);
    m_info.fields.back().set = [set](Object*, const Value& value) { set(Convert<Held>::From(value)); };
    return *this;
  }

  template <class V>
  Type& Constant(std::string name, V value) {
    return StaticProperty(std::move(name), [value] { return value; });
  }

  template <class Class, class... Args>
  Type& Event(std::string name, engine::Event<Args...> Class::* member) {
    m_info.events.push_back(
        {std::move(name), [member](Object& self) -> EventBase& { return Self(&self).*member; },
         [member](Object& self, Owner owner, Callback callback) {
           auto typed = FromValue<std::function<void(Args...)>>(callback);
           return (Self(&self).*member).Add(std::move(owner), std::move(typed), std::move(callback));
         }});
    return *this;
  }

 private:
  static constexpr bool kIsObject = std::derived_from<T, Object>;

  static std::unique_ptr<Object> Make() { return std::make_unique<Stored>(); }

  static T& Self(Object* self) {
    auto* stored = dynamic_cast<Stored*>(self);
    if (!stored) read::Refuse(self, ReadableName(typeid(T)));
    if constexpr (kIsObject) {
      return *stored;
    } else {
      return stored->value;
    }
  }

  template <class Function, class First, class... Parameters>
  static MethodInfo MemberInfo(Function function, detail::TypeList<First, Parameters...>, ValueList defaults) {
    const auto invoke = [function](Object* self, Arguments arguments, ValueList* outs) {
      const auto bound = [&](auto&&... passed) -> decltype(auto) {
        return std::invoke(function, Self(self), std::forward<decltype(passed)>(passed)...);
      };
      return detail::Invoke<Parameters...>(bound, arguments, outs);
    };
    return {false, detail::InputShapes<Parameters...>(), std::move(defaults), invoke,
            !std::is_void_v<std::invoke_result_t<Function, T&, Parameters...>>};
  }

  template <class Function, class... Parameters>
  static MethodInfo StaticInfo(Function function, detail::TypeList<Parameters...>, ValueList defaults) {
    const auto invoke = [function](Object*, Arguments arguments, ValueList* outs) {
      return detail::Invoke<Parameters...>(function, arguments, outs);
    };
    return {true, detail::InputShapes<Parameters...>(), std::move(defaults), invoke,
            !std::is_void_v<std::invoke_result_t<Function, Parameters...>>};
  }

  Type& AddMethod(std::string name, MethodInfo method) {
    Overloads& overloads = m_info.methods[name];
    overloads.name = m_info.name + "." + name;
    const Overloads* inherited = m_info.base ? m_info.base->FindMethod(name) : nullptr;
    overloads.methods.insert(overloads.methods.end() - (inherited ? inherited->methods.size() : 0), std::move(method));
    return *this;
  }

  TypeInfo& m_info;
};

/// Registering a type again does nothing. Bases go first. Two classes of one name take a prefix: "Snooker.Cue".
template <class T>
void Register(std::string name, std::type_identity_t<void (*)(Type<T>&)> describe = &T::Describe) {
  if (TypeInfo* info = Types::Add(std::move(name), typeid(typename Type<T>::Stored))) {
    Type<T> type(*info);
    describe(type);
  }
}

/// For a class that adds nothing to what its base describes.
template <class T, class Base>
void RegisterDerived(std::string name) {
  Register<T>(std::move(name), [](Type<T>& type) { type.template Base<Base>(); });
}

template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
  if (TypeInfo* info = Types::Add(std::move(name), typeid(E))) {
    info->isEnum = true;
    for (const auto& [label, value] : values) {
      info->fields.push_back({label, &Convert<E>::kShape, true, false, [value](Object*) { return ToValue(value); }});
    }
  }
}

}  // namespace engine
