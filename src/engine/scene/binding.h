// An event's listener as a template states it: a method, by name, of whatever is on some object.
#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

/// The method is looked up at each call, so the component that has it may be added after the template is built.
struct Binding : Callable {
  Ref<SceneObject> target;
  std::string method;
  std::optional<ValueList> arguments;  ///< Passed instead of the event's own.

  Value Call(Arguments raised) override;
};

}  // namespace engine
