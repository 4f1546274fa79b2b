#include "engine/core/event.h"

#include <algorithm>

namespace engine {

ListenerId EventBase::Insert(std::shared_ptr<Listener> listener) {
  static uint64_t lastId = 0;
  RemoveIf([](const Listener& other) { return !other.IsLive(); });
  listener->id = ListenerId{++lastId};
  return m_listeners.emplace_back(std::move(listener))->id;
}

void EventBase::Remove(ListenerId id) {
  RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::Remove(const Owner& owner) {
  RemoveIf([&owner](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::Clear() {
  RemoveIf([](const Listener&) { return true; });
}

bool EventBase::IsEmpty() const {
  return std::none_of(m_listeners.begin(), m_listeners.end(), [](const auto& listener) { return listener->IsLive(); });
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
  Listeners removed;  // Released last: what a listener captured may use this event as it goes.
  std::erase_if(m_listeners, [&](const auto& listener) {
    listener->removed = matches(*listener);
    if (listener->removed) removed.push_back(listener);
    return listener->removed;
  });
}

}  // namespace engine
