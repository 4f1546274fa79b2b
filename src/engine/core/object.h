// Objects with identity, and the handles that know when one is gone.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

namespace detail {
/// Shared by an object and its handles.
struct Life {
  bool alive = true;
};
[[noreturn]] void ThrowDead(const std::type_info& pointerType);
}  // namespace detail

/// A C++ type's name as its source spells it, for messages.
std::string ReadableName(const std::type_info& type);

/// The base of whatever can be held by a Ref, own deferred work, or travel in a Value. The scene owns scene objects and
/// components; any other object is owned in the ordinary ways, by shared_ptr when scripts may keep it.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  /// False once destroyed, which for what the scene owns is before its memory is freed.
  bool IsAlive() const { return m_life->alive; }

 protected:
  /// Empties every handle to this object and ends all the deferred work that it owns.
  void Expire() { m_life->alive = false; }

 private:
  template <class T>
  friend class Ref;
  friend class Owner;

  std::shared_ptr<detail::Life> m_life = std::make_shared<detail::Life>();
};

/// A handle that tests false once its object is destroyed, and throws DeadObjectError when used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_object(object) {
    if (object) m_life = static_cast<const Object*>(object)->m_life;
  }
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// Null when empty or destroyed. Good until the end of the frame; keep the Ref, not the pointer.
  T* Get() const { return m_life && m_life->alive ? m_object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    if (!Get()) detail::ThrowDead(typeid(T*));
    return *m_object;
  }
  T* operator->() const { return &**this; }

  /// Empty unless the object is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// A handle to a destroyed object equals an empty one.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* m_object = nullptr;
  std::shared_ptr<const detail::Life> m_life;
};

/// Whom a piece of deferred work belongs to: once the owner is gone, the work does not run. Usually `this`.
class Owner {
 public:
  /// A null owner is one that is already gone.
  Owner(const Object* object) : m_life(object ? object->m_life : nullptr) {}
  template <class T>
  Owner(const Ref<T>& object) : Owner(object.Get()) {}

  /// For work that refers to nothing that could go before it does.
  static Owner Nobody();

  /// Main thread only; other threads may copy an Owner, to post with it.
  bool IsAlive() const { return m_life && m_life->alive; }
  bool operator==(const Owner&) const = default;

 private:
  std::shared_ptr<const detail::Life> m_life;
};

}  // namespace engine
