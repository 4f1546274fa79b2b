// Hands the dynamics' trigger events to the Lua behaviours of the object that a trigger stands for.
#pragma once

#include "engine/dynamics/body.h"
#include "lua/behaviours/lua_behaviour.h"

namespace lua {

/// Its Listener goes to the colliders that stand for its object. What they hear inside a step reaches the object's Lua
/// behaviours in order at its next update, as "OnTriggerEnter" and "OnTriggerExit" with the other body: a table of its
/// "tag" and "layer". A listener that outlives the relay hears nothing more.
class TriggerRelay : public Component {
 public:
  std::shared_ptr<TriggerListener> Listener();

  static void Describe(Type<TriggerRelay>& type) { type.Base<Component>(); }

 private:
  struct Forwarder;

  void OnUpdate() override;

  std::shared_ptr<Forwarder> m_forwarder;
  std::vector<std::pair<const char*, Value>> m_heard;
};

}  // namespace lua
