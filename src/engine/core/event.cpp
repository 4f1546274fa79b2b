/*
 * Keeps the listener list behind every Event. Removal takes a listener off the list and also marks
 * it, because a Raise in progress walks its own copy of the list and checks the mark before each
 * call. An owner's death does not touch the list: its listeners merely stop counting as live until
 * a later change sweeps them out.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace engine {

ListenerId EventBase::Insert(std::shared_ptr<Listener> listener, std::shared_ptr<Callable> callback) {
  // One counter serves all events, so an id is not repeated between them. It starts at 1, which
  // leaves 0 for None.
  static uint64_t lastId = 0;
  RemoveIf([](const Listener& other) { return !other.IsLive(); });
  listener->callback = std::move(callback);
  listener->id = ListenerId{++lastId};
  return m_listeners.emplace_back(std::move(listener))->id;
}

void EventBase::Remove(ListenerId id) {
  RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::Remove(const Owner& owner) {
  RemoveIf([&owner](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::Remove(const Callable& callback) {
  // Searches from the back and compares addresses, so an equal but separate Callable does not
  // match. A callback added twice takes two calls to remove.
  const auto newest = std::find_if(m_listeners.rbegin(), m_listeners.rend(),
                                   [&](const auto& listener) { return listener->callback.get() == &callback; });
  if (newest != m_listeners.rend()) Remove((*newest)->id);
}

std::vector<std::shared_ptr<Callable>> EventBase::Callbacks() const {
  std::vector<std::shared_ptr<Callable>> callbacks;
  for (const auto& listener : m_listeners) {
    if (listener->IsLive() && listener->callback) callbacks.push_back(listener->callback);
  }
  return callbacks;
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
    // The listener object is shared with any Snapshot, which is how a running Raise learns of the
    // removal.
    listener->removed = matches(*listener);
    if (listener->removed) removed.push_back(listener);
    return listener->removed;
  });
}

}  // namespace engine
