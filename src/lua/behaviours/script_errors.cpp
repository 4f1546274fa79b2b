#include "lua/behaviours/script_errors.h"

namespace lua {
namespace {

constexpr double kInterval = 1;
/// Errors whose text changes each time, such as one that names the time, would otherwise each keep an entry.
constexpr size_t kMostKept = 256;

}  // namespace

void ScriptErrors::Pass(const LuaError& error, Component& owner) {
  const std::string_view message = error.what();
  const std::string key(message.substr(0, message.find('\n')));
  auto& all = Service<ScriptErrors>().m_repeats;
  const double now = Clock::Real();
  if (all.size() >= kMostKept) {
    std::erase_if(all,
                  [&](const auto& entry) { return entry.second.count == 0 && now - entry.second.since >= kInterval; });
  }
  const auto [found, fresh] = all.try_emplace(key, Repeats{.since = now});
  Repeats& repeats = found->second;
  if (fresh || (repeats.count == 0 && now - repeats.since >= kInterval)) {
    repeats.since = now;
    throw;  // As it is, whatever kind of LuaError it is.
  }
  if (now - repeats.since >= kInterval) Flush(key, repeats);
  if (++repeats.count == 1) {
    // Also when it stops coming. The interval is real time, and the call's is the game's.
    const auto due = static_cast<float>(std::max(0.0, repeats.since + kInterval - now) * std::max(Clock::Scale(), 1.f));
    owner.CallAfter(due, [key] {
      auto& entries = Service<ScriptErrors>().m_repeats;
      const auto entry = entries.find(key);
      if (entry != entries.end() && entry->second.count > 0) Flush(key, entry->second);
    });
  }
  throw CountedLuaError("{}", message);
}

void ScriptErrors::Flush(const std::string& key, Repeats& repeats) {
  const double now = Clock::Real();
  Log::Error("The same error came {} more times in {:.1f} s: {}", repeats.count, now - repeats.since, key);
  repeats = {.since = now};
}

}  // namespace lua
