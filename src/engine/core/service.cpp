#include "engine/core/service.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>> g_ends;
}

void detail::AtServicesEnd(std::function<void()> end) { g_ends.push_back(std::move(end)); }

void EndServices() {
  while (!g_ends.empty()) {
    const auto end = std::move(g_ends.back());
    g_ends.pop_back();
    end();
  }
}

}  // namespace engine
