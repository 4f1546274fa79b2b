/*
 * Keeps a list of handlers per key, each tagged with the kind of event it takes. Add, Remove and
 * Deliver hold the lock while they use the lists, and go through HandlersOf, which first drops
 * handlers whose owner is gone. A key left with no handlers can therefore take another kind of
 * event.
 */
#include "framework/timing/event_aggregator.h"

namespace framework {

void EventAggregator::Add(const std::string& key, Handler handler) {
  const std::lock_guard lock(m_lock);
  Handlers& handlers = HandlersOf(key);
  RequireForm(key, handlers, handler.form);
  handlers.push_back(std::move(handler));
}

void EventAggregator::Remove(const std::string& key, std::type_index form, const Owner& owner) {
  const std::lock_guard lock(m_lock);
  Handlers& handlers = HandlersOf(key);
  RequireForm(key, handlers, form);
  const auto newest = std::ranges::find(handlers.rbegin(), handlers.rend(), owner, &Handler::owner);
  if (newest != handlers.rend()) handlers.erase(std::prev(newest.base()));
}

void EventAggregator::Deliver(const std::string& key, std::type_index form, const void* eve) {
  std::unique_lock lock(m_lock);
  // A copy, so that handlers can subscribe or publish themselves without a deadlock or a changing
  // list.
  const Handlers handlers = HandlersOf(key);
  lock.unlock();

  if (!eve) RequireForm(key, handlers, form);
  for (const Handler& handler : handlers) {
    // The owner is asked again, as an earlier handler may have ended it.
    if (handler.form == form && handler.owner.IsAlive()) handler.call(eve);
  }
}

EventAggregator::Handlers& EventAggregator::HandlersOf(const std::string& key) {
  Handlers& handlers = events[key];
  std::erase_if(handlers, [](const Handler& handler) { return !handler.owner.IsAlive(); });
  return handlers;
}

void EventAggregator::RequireForm(const std::string& key, const Handlers& handlers, std::type_index form) {
  if (!handlers.empty() && handlers.front().form != form) {
    throw TypeError("The handlers of \"{}\" take another kind of event", key);
  }
}

}  // namespace framework
