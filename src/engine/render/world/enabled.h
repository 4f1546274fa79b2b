// The components of one class that are enabled now, so that a frame need not search the scene for them.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/service.h"

namespace engine {

template <class T>
class Enabled {
 public:
  static void Add(T* component) { Service<Enabled>().m_components.emplace_back(component); }
  static void Remove(T* component) {
    std::erase_if(Service<Enabled>().m_components,
                  [&](const Ref<T>& held) { return !held || held.Get() == component; });
  }
  /// In the order they were enabled.
  static const std::vector<Ref<T>>& All() { return Service<Enabled>().m_components; }

 private:
  std::vector<Ref<T>> m_components;
};

}  // namespace engine
