// Lists of listeners that may change while they are being raised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

class Callable;

enum class ListenerId : uint64_t { None };

/// What every Event has, whatever its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  ~EventBase() { Clear(); }

  void Remove(ListenerId id);
  /// Removes the listeners that were added with this owner.
  void Remove(const Owner& owner);
  /// Removes the newest listener that stands for this callback.
  void Remove(const Callable& callback);
  void Clear();
  bool IsEmpty() const;
  /// The callbacks of the listeners that came from templates and scripts.
  std::vector<std::shared_ptr<Callable>> Callbacks() const;

 protected:
  struct Listener {
    explicit Listener(Owner owner) : owner(std::move(owner)) {}
    virtual ~Listener() = default;
    bool IsLive() const { return !removed && owner.IsAlive(); }

    Owner owner;
    std::shared_ptr<Callable> callback;
    ListenerId id = ListenerId::None;
    bool removed = false;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  ListenerId Insert(std::shared_ptr<Listener> listener, std::shared_ptr<Callable> callback);
  Listeners Snapshot() const { return m_listeners; }

 private:
  void RemoveIf(const std::function<bool(const Listener&)>& matches);

  Listeners m_listeners;
};

/// Listeners are called in the order they were added. One that is removed, or whose owner goes, during a Raise is not
/// called any more; one that is added then waits for the next. What a listener throws is logged and stops no other.
template <class... Args>
class Event : public EventBase {
 public:
  /// `callback` is for the type registry: what `function` calls, by which it can be found again.
  ListenerId Add(Owner owner, std::function<void(Args...)> function, std::shared_ptr<Callable> callback = nullptr) {
    return Insert(std::make_shared<Typed>(std::move(owner), std::move(function)), std::move(callback));
  }

  /// `button->Clicked.Add(this, &Panel::Close)`.
  template <class T, class Result, class Class, class... Parameters>
  ListenerId Add(T* owner, Result (Class::*method)(Parameters...)) {
    return Add(Owner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Raise(Args... args) const {
    for (const auto& listener : Snapshot()) {
      if (listener->IsLive()) Guarded("an event listener", [&] { static_cast<Typed&>(*listener).function(args...); });
    }
  }

 private:
  struct Typed : Listener {
    Typed(Owner owner, std::function<void(Args...)> function)
        : Listener(std::move(owner)), function(std::move(function)) {}
    std::function<void(Args...)> function;
  };
};

}  // namespace engine
