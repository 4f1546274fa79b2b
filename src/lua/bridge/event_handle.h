// An object's event as a script holds it: `button.click:Add(handler)`.
#pragma once

#include "lua/prelude.h"

namespace lua {

class EventHandle : public Object {
 public:
  /// The listeners that are added through it end with `owner`.
  EventHandle(Ref<Object> object, const EventInfo& event, Owner owner)
      : m_object(std::move(object)), m_event(event), m_owner(std::move(owner)) {}

  void Add(const Callback& listener) const {
    if (!listener) throw TypeError("{} needs a function to add", m_event.name);
    m_event.add(*m_object, m_owner, listener);
  }
  void Remove(const Callback& listener) const {
    if (listener) m_event.get(*m_object).Remove(*listener);
  }
  /// Only those that scripts have added.
  void Clear() const { m_event.get(*m_object).Remove(m_owner); }

  static void Describe(Type<EventHandle>& type) {
    type.Method("Add", &EventHandle::Add).Method("Remove", &EventHandle::Remove).Method("Clear", &EventHandle::Clear);
  }

 private:
  Ref<Object> m_object;
  const EventInfo& m_event;
  Owner m_owner;
};

}  // namespace lua
