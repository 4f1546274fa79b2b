/*
 * Queues what colliders report during a step and calls the Lua functions later, from OnUpdate.
 */
#include "lua/behaviours/trigger_relay.h"

namespace lua {

struct TriggerRelay::Forwarder : TriggerListener {
  explicit Forwarder(Ref<TriggerRelay> relay) : relay(std::move(relay)) {}

  void OnTriggerEnter(const Collider&, const Body& body) override { Hear("OnTriggerEnter", body); }
  void OnTriggerExit(const Collider&, const Body& body) override { Hear("OnTriggerExit", body); }
  void Hear(const char* method, const Body& body) const {
    if (relay) relay->m_heard.emplace_back(method, ValueMap{{"tag", body.tag}, {"layer", body.layer}});
  }

  Ref<TriggerRelay> relay;
};

std::shared_ptr<TriggerListener> TriggerRelay::Listener() {
  // Made at the first request and then shared, so that several colliders feed one queue.
  if (!m_forwarder) m_forwarder = std::make_shared<Forwarder>(this);
  return m_forwarder;
}

void TriggerRelay::OnUpdate() {
  // Takes the whole queue first: what a handler causes to be heard waits for the next update
  // instead of growing the list being walked.
  for (const auto& [method, other] : std::exchange(m_heard, {})) {
    for (const Ref<LuaBehaviour>& behaviour : GetObject().GetAll<LuaBehaviour>()) {
      if (behaviour) Guarded(method, [&] { behaviour->CallLua(method, {&other, 1}); });
    }
  }
}

}  // namespace lua
