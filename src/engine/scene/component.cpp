/*
 * Gives components their switch, their destruction, and their routines and timed calls. Changes of
 * state are handed to the Lifecycle service. Started jobs are kept in two lists, one for routines
 * and one for calls, so that each kind can be stopped without the other.
 */
#include "engine/scene/component.h"

#include "engine/core/service.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

Job Remember(std::vector<Job>& jobs, Job job) {
  // Finished jobs are dropped at each addition, so a component that keeps starting short ones does
  // not gather them without end.
  std::erase_if(jobs, [](const Job& other) { return !other.IsRunning(); });
  return jobs.emplace_back(std::move(job));
}

void StopAll(std::vector<Job>& jobs) {
  for (const Job& job : jobs) job.Stop();
  jobs.clear();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  // Before it is on an object, only the flag is stored.
  if (m_object) Service<detail::Lifecycle>().RefreshRunning(*this);
}

void Component::Destroy() { Service<detail::Lifecycle>().DestroyLater(this); }

void Component::DestroyNow() { Service<detail::Lifecycle>().Destroy(*this); }

Job Component::StartRoutine(Routine routine) {
  if (!m_object->IsActive()) {
    // A component that is being destroyed gets its empty job without an error in the log.
    if (!m_dying) Log::Error("A routine cannot start on \"{}\", which is inactive", m_object->Path());
    return {};
  }
  // It is listed before it runs, since it may deactivate its own object before its first wait.
  return engine::StartRoutine(this, std::move(routine), [this](const Job& job) { Remember(m_routines, job); });
}

void Component::StopRoutines() { StopAll(m_routines); }

Job Component::CallAfter(float seconds, std::function<void()> call) {
  // Unlike a routine, a timed call is accepted whether or not the object is active.
  return Remember(m_calls, engine::CallAfter(this, seconds, std::move(call)));
}

Job Component::CallRepeating(float first, float interval, std::function<void()> call) {
  return Remember(m_calls, engine::CallRepeating(this, first, interval, std::move(call)));
}

void Component::CancelCalls() { StopAll(m_calls); }

void Component::Describe(Type<Component>& type) {
  type.Field("enabled", &Component::IsEnabled, &Component::SetEnabled)
      .Property("object", &Component::GetObject)
      .Property("isRunning", &Component::IsRunning)
      .Method("Destroy", &Component::Destroy)
      .Method("DestroyNow", &Component::DestroyNow)
      .Method("StartRoutine", &Component::StartRoutine)
      .Method("StopRoutines", &Component::StopRoutines)
      .Method("CallAfter", &Component::CallAfter)
      .Method("CallAfter",
              [](Component& self, float seconds, std::string method) {
                // The name is copied into the call and looked up when the time comes. Holding self
                // by reference works because timed calls end with their component.
                return self.CallAfter(seconds, [&self, method] { CallByName(self, method); });
              })
      .Method("CallRepeating", &Component::CallRepeating)
      .Method("CancelCalls", &Component::CancelCalls);
}

}  // namespace engine
