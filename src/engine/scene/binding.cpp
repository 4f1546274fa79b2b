/*
 * Passes an event to its target's method, through CallByName when Send returns false; without a
 * target, nothing happens.
 */
#include "engine/scene/binding.h"

#include "engine/scene/component.h"

namespace engine {

Value Binding::Call(Arguments raised) {
  const Arguments passed = arguments ? Arguments(*arguments) : raised;
  if (target && !target->Send(method, passed)) CallByName(*target, method, passed);
  return {};
}

}  // namespace engine
