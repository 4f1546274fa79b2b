// The bus on which screens tell each other of events, by key.
#pragma once

#include <mutex>
#include <typeindex>

#include "framework/prelude.h"

namespace framework {

struct EventKeys {
  static constexpr const char* KeyGetMallData = "KEY_GET_MALL_DATA";
  static constexpr const char* KeyOnMallGoldSelect = "KEY_ON_MALL_GOLD_SELECT";
  static constexpr const char* KeyOnMallDiamondSelect = "KEY_ON_MALL_DIAMOND_SELECT";
  static constexpr const char* KeyOnCZSuccessEvent = "KEY_ON_CZ_SUCCESS_EVENT";
  static constexpr const char* KeyOnMallBuyItem = "KEY_ON_MALL_BUY_ITEM";  ///< With the shop item.
  static constexpr const char* KeySwitchGround = "KEY_SWITCH_GROUND";      ///< With a bool: the app has the focus.
  static constexpr const char* KeyUpdatePropDisplay = "KEY_UPDATE_PROP_DISPLAY";
  static constexpr const char* KeyCloseMall = "KEY_CLOSE_MALL";
};

struct PropChange {
  int propId = 0;
  int64_t addNum = 0;
};

/// All handlers of a key take the same: nothing, or one TEvent. Subscribing or unsubscribing in another form throws
/// TypeError. Handlers run outside the lock, as they stood when the event was published, and what one throws reaches
/// the publisher. A handler ends with its owner.
class EventAggregator {
 public:
  /// The first call must come from the main thread.
  static EventAggregator& Get() { return Service<EventAggregator>(); }

  void Subscrible(const std::string& key, Owner owner, std::function<void()> action) {
    Add(key, {typeid(void), std::move(owner), [action = std::move(action)](const void*) { action(); }});
  }
  template <class TEvent>
  void Subscrible(const std::string& key, Owner owner,
                  std::type_identity_t<std::function<void(const TEvent&)>> action) {
    Add(key, {typeid(TEvent), std::move(owner),
              [action = std::move(action)](const void* eve) { action(*static_cast<const TEvent*>(eve)); }});
  }
  /// Removes the handler that this owner added last.
  template <class TEvent = void>
  void UnSubscrible(const std::string& key, const Owner& owner) {
    Remove(key, typeid(TEvent), owner);
  }

  /// Throws TypeError when the key's handlers want an event.
  void Publish(const std::string& key) { Deliver(key, typeid(void), nullptr); }
  /// Does nothing when the key's handlers want something else.
  template <class TEvent>
  void Publish(const std::string& key, const TEvent& eve) {
    Deliver(key, typeid(TEvent), &eve);
  }

  /// Main thread only.
  void SubscriblePropChange(Owner owner, std::function<void(const PropChange&)> action) {
    eventPropChange.Add(std::move(owner), std::move(action));
  }
  void PublishPropChange(const PropChange& paras) { eventPropChange.Raise(paras); }

 private:
  struct Handler {
    std::type_index form;
    Owner owner;
    std::function<void(const void*)> call;
  };
  using Handlers = std::vector<Handler>;

  void Add(const std::string& key, Handler handler);
  void Remove(const std::string& key, std::type_index form, const Owner& owner);
  void Deliver(const std::string& key, std::type_index form, const void* eve);
  /// Under the lock. Without those whose owner has gone.
  Handlers& HandlersOf(const std::string& key);
  static void RequireForm(const std::string& key, const Handlers& handlers, std::type_index form);

  std::mutex m_lock;
  std::map<std::string, Handlers> events;
  Event<const PropChange&> eventPropChange;
};

}  // namespace framework
