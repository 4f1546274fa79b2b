// Conversions between C++ types and Value. Specialise Convert to teach the registry another type.
#pragma once

#include <array>
#include <optional>

#include "engine/core/types/type_info.h"

namespace engine {

/// As a method's last parameter, takes all the remaining arguments.
struct Rest {
  ValueList values;
};

/// A plain struct inside a Value.
template <class T>
struct Boxed : Object {
  Boxed() = default;
  explicit Boxed(T value) : value(std::move(value)) {}
  T value{};
};

namespace detail {
template <class T>
bool IsInstance(const Object& object) {
  // A dynamic_cast, so objects of classes derived from T pass too. Shapes keep the address of this
  // function in `accepts`, which lets code that does not know T, such as FitOf, still test for it.
  return dynamic_cast<const T*>(&object) != nullptr;
}
}  // namespace detail

/// The general case: a registered struct, passed by copy. A map of its fields converts to one too.
template <class T>
struct Convert {
  static_assert(std::is_class_v<T> && std::is_copy_constructible_v<T>, "This type cannot travel in a Value");

  // The shape names Boxed<T> rather than T, because the box is the object that a Value holds and
  // whose typeid FitOf compares.
  static constexpr Shape kShape{Shape::Kind::Struct, &typeid(Boxed<T>), nullptr, &detail::IsInstance<Boxed<T>>};
  // The temporary shared_ptr lasts until the returned Value has been built from the raw pointer.
  // The Value has to take its own share by then, since nothing here keeps the box alive
  // afterwards.
  static Value To(const T& value) { return std::make_shared<Boxed<T>>(value).get(); }
  static T From(const Value& value) {
    if (const auto* boxed = dynamic_cast<const Boxed<T>*>(value.GetObject())) return boxed->value;
    if (!value.If<ValueMap>()) read::Refuse(value, ReadableName(typeid(T)));
    // Fields that the map does not name keep what T{} gives them, so this path needs T to be
    // default constructible.
    Boxed<T> boxed;
    for (const auto& [field, item] : *value.If<ValueMap>()) SetField(boxed, field, item);
    return boxed.value;
  }
};

template <class T>
Value ToValue(const T& value) {
  if constexpr (std::derived_from<T, Object>) {
    // Objects travel by reference, never as a copy. The const has to go because a Value refers to
    // its object as mutable.
    return const_cast<T*>(&value);
  } else {
    // The const inside decay_t is there for string literals: "ab" deduces T as char[3], and const
    // char[3] decays to const char*, which has its own Convert. Without it the result would be
    // char*, which the general case rejects.
    return Convert<std::decay_t<const T>>::To(value);
  }
}

/// Throws TypeError when the value does not suit.
template <class T>
T FromValue(const Value& value) {
  return Convert<T>::From(value);
}

namespace detail {
/// For a type that Value stores as it is.
template <class T, Shape::Kind kind, auto Read>
struct ConvertStored {
  static constexpr Shape kShape{kind};
  static Value To(const T& value) { return value; }
  // The explicit T(...) narrows what the reader returns. read::Vector gives a Vec4 for every
  // vector type, so [1, 2, 3] read as a Vec2 passes through (1, 2, 3, 0) and ends as (1, 2).
  static T From(const Value& value) { return T(Read(value)); }
};
inline Value Same(const Value& value) { return value; }
}  // namespace detail

// clang-format off
template <> struct Convert<Value> : detail::ConvertStored<Value, Shape::Kind::Any, detail::Same> {};
template <> struct Convert<bool> : detail::ConvertStored<bool, Shape::Kind::Bool, read::Flag> {};
template <> struct Convert<float> : detail::ConvertStored<float, Shape::Kind::Float, read::Real> {};
template <> struct Convert<double> : detail::ConvertStored<double, Shape::Kind::Float, read::Real> {};
template <> struct Convert<std::string> : detail::ConvertStored<std::string, Shape::Kind::Text, read::Text> {};
template <> struct Convert<Bytes> : detail::ConvertStored<Bytes, Shape::Kind::Bytes, read::ByteArray> {};
template <> struct Convert<Vec2> : detail::ConvertStored<Vec2, Shape::Kind::Vec2, read::Vector> {};
template <> struct Convert<Vec3> : detail::ConvertStored<Vec3, Shape::Kind::Vec3, read::Vector> {};
template <> struct Convert<Vec4> : detail::ConvertStored<Vec4, Shape::Kind::Vec4, read::Vector> {};
template <> struct Convert<Quat> : detail::ConvertStored<Quat, Shape::Kind::Quat, read::Rotation> {};
template <> struct Convert<Color> : detail::ConvertStored<Color, Shape::Kind::Color, read::Colour> {};
template <> struct Convert<Rect> : detail::ConvertStored<Rect, Shape::Kind::Rect, read::Rectangle> {};
template <> struct Convert<Callback> : detail::ConvertStored<Callback, Shape::Kind::Callback, read::Function> {};
// clang-format on

template <>
struct Convert<ValueMap> {
  // The element shape is Any: the items stay Values and are not converted.
  static constexpr Shape kShape{Shape::Kind::Map, nullptr, &Convert<Value>::kShape};
  static Value To(const ValueMap& map) { return map; }
  static ValueMap From(const Value& value) { return read::Map(value); }
};

/// Views go into a Value as copies. As parameters they look at a copy that lasts for the call.
template <>
struct Convert<std::string_view> : Convert<std::string> {
  // From is inherited and returns a std::string, not a view. Argument stores whatever From
  // returns, and that is the copy which a view parameter looks at.
  static Value To(std::string_view text) { return std::string(text); }
};
template <>
struct Convert<const char*> {
  static constexpr Shape kShape{Shape::Kind::Text};
  // With no From, a const char* can go into a Value, but a parameter of this type does not
  // compile.
  static Value To(const char* text) { return text; }
};
template <>
struct Convert<ByteView> : Convert<Bytes> {
  static Value To(ByteView bytes) { return ToBytes(bytes); }
};

template <>
struct Convert<Rest> {
  static constexpr Shape kShape{Shape::Kind::Rest};
  // This reads a single Value, so whoever makes the call must already have gathered the remaining
  // arguments into one list.
  static Rest From(const Value& value) { return {read::List(value)}; }
};

/// An unsigned 64-bit number travels as the signed one with the same bits.
template <std::integral T>
struct Convert<T> {
  using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, int64_t, T>>;
  static constexpr Shape kShape{Shape::Kind::Int};
  static Value To(T value) { return value; }
  // For an 8-byte T the limits are those of int64_t, so -1 read as uint64_t passes the check and
  // the cast makes it 18446744073709551615. Smaller types are held to their own range: 300 for a
  // uint8_t throws TypeError instead of wrapping to 44.
  static T From(const Value& value) { return static_cast<T>(read::Integer(value, Limits::min(), Limits::max())); }
};

template <class T>
  requires std::is_enum_v<T>
struct Convert<T> {
  // The type is what FitOf's callers and read::Enumerator have to identify the enumeration by; the
  // enumerator's name is looked up under it.
  static constexpr Shape kShape{Shape::Kind::Enum, &typeid(T)};
  static Value To(T value) { return static_cast<int64_t>(value); }
  static T From(const Value& value) { return static_cast<T>(read::Enumerator(value, typeid(T))); }
};

template <class T>
  requires std::derived_from<T, Object>
struct Convert<T*> {
  static constexpr Shape kShape{Shape::Kind::Handle, &typeid(T), nullptr, &detail::IsInstance<T>};
  static Value To(T* object) { return const_cast<std::remove_const_t<T>*>(object); }
  // Instance has already tested the object through kShape.accepts, so a static_cast is enough
  // here. Null, for nil or a destroyed object, passes through as null.
  static T* From(const Value& value) { return static_cast<T*>(read::Instance(value, kShape)); }
};

template <class T>
struct Convert<Ref<T>> : Convert<T*> {
  static Value To(const Ref<T>& object) { return Convert<T*>::To(object.Get()); }
  static Ref<T> From(const Value& value) { return Convert<T*>::From(value); }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
  static constexpr Shape kShape{Shape::Kind::Shared, &typeid(T), nullptr, &detail::IsInstance<T>};
  static Value To(const std::shared_ptr<T>& object) { return Convert<T*>::To(object.get()); }
  static std::shared_ptr<T> From(const Value& value) {
    if (!read::Instance(value, kShape)) return nullptr;
    // Only an object that a shared_ptr already owns carries a share. One owned in another way can
    // still be read as T* or Ref<T>, but making a second owner for it here would delete it twice.
    if (!value.If<ObjectValue>()->share) read::Refuse(value, "an object that can be shared");
    return std::static_pointer_cast<T>(value.If<ObjectValue>()->share);
  }
};

template <class T>
struct Convert<std::optional<T>> {
  static constexpr Shape kShape{Shape::Kind::Optional, nullptr, &Convert<T>::kShape};
  static Value To(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
  static std::optional<T> From(const Value& value) {
    // Nil always means empty, so an optional<Value> that holds nil comes back as nullopt.
    return value.IsNil() ? std::nullopt : std::optional<T>(FromValue<T>(value));
  }
};

template <class T>
struct Convert<std::vector<T>> {
  static constexpr Shape kShape{Shape::Kind::List, nullptr, &Convert<T>::kShape};
  // Taking `auto` lets the std::array conversion below inherit this function. The const T& also
  // binds to the temporary bools that a std::vector<bool> yields.
  static Value To(const auto& items) {
    ValueList list;
    for (const T& item : items) list.push_back(ToValue(item));
    return list;
  }
  static std::vector<T> From(const Value& value) {
    std::vector<T> items;
    for (const Value& item : read::List(value)) items.push_back(FromValue<T>(item));
    return items;
  }
};

template <class T, size_t size>
struct Convert<std::array<T, size>> : Convert<std::vector<T>> {
  static std::array<T, size> From(const Value& value) {
    const ValueList& list = read::List(value);
    // The shape is inherited from the vector and says nothing of the length. A list of the wrong
    // size can therefore win the choice of overload and is refused only here.
    if (list.size() != size) throw TypeError("expected {} items but got {}", size, list.size());
    std::array<T, size> items{};
    for (size_t i = 0; i < size; ++i) items[i] = FromValue<T>(list[i]);
    return items;
  }
};

template <class T, class Order>
struct Convert<std::map<std::string, T, Order>> {
  static constexpr Shape kShape{Shape::Kind::Map, nullptr, &Convert<T>::kShape};
  static Value To(const std::map<std::string, T, Order>& items) {
    ValueMap map;
    for (const auto& [key, item] : items) map.push_back({key, ToValue(item)});
    return map;
  }
  static std::map<std::string, T, Order> From(const Value& value) {
    std::map<std::string, T, Order> items;
    // emplace keeps the first of two entries with the same key.
    for (const auto& [key, item] : read::Map(value)) items.emplace(key, FromValue<T>(item));
    return items;
  }
};

/// A callback that becomes a std::function and comes back is the same callback again.
template <class Result, class... Args>
struct Convert<std::function<Result(Args...)>> {
  using Function = std::function<Result(Args...)>;
  static constexpr Shape kShape{Shape::Kind::Callback};

  static Value To(const Function& function) {
    // A function made by From still has a Typed inside, so its callback is taken out again.
    // Wrapping it in a Dynamic instead would lose its identity and add a layer on every round
    // trip.
    if (const auto* typed = function.template target<Typed>()) return typed->callback;
    return function ? Callback(std::make_shared<Dynamic>(function)) : Callback();
  }
  static Function From(const Value& value) {
    const Callback callback = read::Function(value);
    // A null callback becomes an empty std::function, so the receiver can test it with `if
    // (function)`. A Typed around null would look callable and fail at the call.
    return callback ? Function(Typed{callback}) : Function();
  }

 private:
  struct Typed {
    Callback callback;
    Result operator()(Args... args) const {
      const std::array<Value, sizeof...(Args)> arguments{ToValue(args)...};
      const Callback held = callback;  // The call may replace the function that it runs in.
      [[maybe_unused]] const Value result = held->Call(arguments);
      if constexpr (!std::is_void_v<Result>) return FromValue<Result>(result);
    }
  };

  // The opposite of Typed: gives a C++ function the Callable interface. Call is defined at the end
  // of the file because it needs detail::Invoke.
  struct Dynamic : Callable {
    explicit Dynamic(Function function) : function(std::move(function)) {}
    Value Call(Arguments arguments) override;
    Function function;
  };
};

namespace detail {

/// One parameter of a call by name: reads it from the arguments, holds it, and passes it on.
template <class P, class T = std::remove_cvref_t<P>>
struct Argument {
  static constexpr const Shape* kShape = &Convert<T>::kShape;
  // All arguments of a call share `next`, and each one that reads a Value moves it on by one.
  // Their order of construction therefore decides which Value goes to which parameter.
  explicit Argument(const Value*& next) : held(Convert<T>::From(*next++)) {}
  // Moves the held value out, so it may be passed only once.
  auto&& Pass() { return std::move(held); }
  void Report(ValueList&) const {}
  // The type that From returns, which can differ from T: a std::string for a std::string_view.
  decltype(Convert<T>::From({})) held;
};

/// A reference to an object, which must be there.
template <class P, std::derived_from<Object> T>
struct Argument<P, T> {
  static constexpr const Shape* kShape = &Convert<T*>::kShape;
  explicit Argument(const Value*& next) : held(Convert<T*>::From(*next++)) {}
  T& Pass() { return *held; }
  void Report(ValueList&) const {}
  Ref<T> held;
};

/// Any other reference that is not const is an out-value.
template <class T>
  requires(!std::derived_from<T, Object>)
struct Argument<T&, T> {
  // The null shape makes InputShapes leave this parameter out, as callers give no argument for it.
  // A `const std::string&` does not match this case, since T would have to be const and not const
  // at once; it is read as an ordinary input.
  static constexpr const Shape* kShape = nullptr;
  // Leaves `next` where it is, so the following parameter reads the Value that comes next.
  explicit Argument(const Value*&) {}
  T& Pass() { return held; }
  void Report(ValueList& outs) const { outs.push_back(ToValue(held)); }
  T held{};
};

/// Calls `function` with the arguments converted to its parameters; there must be enough of them.
template <class... Parameters, class Function>
Value Invoke(const Function& function, Arguments arguments, ValueList* outs) {
  // Nothing below checks the count. For f(int, std::string&, float) and the arguments {1, 2.5},
  // the int takes 1, the string takes nothing and the float takes 2.5; afterwards the string is
  // added to `outs`.
  [[maybe_unused]] const Value* next = arguments.data();
  struct Call {
    Value result;
    // The Argument temporaries live until the whole expression that builds Call ends, so
    // references and views into them stay valid while the function runs and its result is
    // converted.
    Call(const Function& function, ValueList* outs, Argument<Parameters>&&... held) {
      using Result = decltype(function(held.Pass()...));
      if constexpr (std::is_void_v<Result>) {
        function(held.Pass()...);
      } else if constexpr (std::is_reference_v<Result>) {
        // A reference to an Object becomes a handle to that same object; a reference to anything
        // else is copied.
        result = ToValue(function(held.Pass()...));
      } else {
        // A result by value does not go through ToValue, which for an Object would store the
        // address of a temporary.
        result = Convert<std::remove_const_t<Result>>::To(function(held.Pass()...));
      }
      // Out-values are read after the call, in the order of the parameters. `outs` is null when
      // the caller has no use for them.
      if (outs) (held.Report(*outs), ...);
    }
  };
  // A constructor call with braces, since only that reads its arguments from left to right.
  return Call{function, outs, Argument<Parameters>(next)...}.result;
}

}  // namespace detail

template <class Result, class... Args>
Value Convert<std::function<Result(Args...)>>::Dynamic::Call(Arguments arguments) {
  // Invoke needs one Value for each input, so missing arguments are filled up with nil and surplus
  // ones dropped. A function of (int, std::string) called with (5) gets 5 and an empty text;
  // called with nothing it throws, because nil is not a number.
  ValueList padded(arguments.begin(), arguments.end());
  padded.resize(sizeof...(Args));
  return detail::Invoke<Args...>(function, padded, nullptr);
}

}  // namespace engine
