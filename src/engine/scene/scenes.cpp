/*
 * Replaces one scene with the next and looks objects up in the current one. Activated loads wait
 * in a shared service state until ApplyPendingLoad takes the whole list, builds the last scene in
 * it and finishes every load it took, whether it won, lost or failed. The name, the first name and
 * the event live in the same state, and look-ups start from the Lifecycle's top object.
 */
#include "engine/scene/scenes.h"

#include "engine/core/service.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct SceneState {
  std::string name;
  std::string firstName;
  std::vector<std::shared_ptr<SceneLoad>> pending;
  Event<const std::string&> loaded;
};

Ref<SceneObject> FindActive(const SceneObject& parent, std::string_view name, std::string_view rest) {
  // A level at a time, so that a top-level object wins over a deeper namesake.
  for (const auto& child : parent.ChildList()) {
    if (!child->IsActive() || child->Name() != name) continue;
    if (const auto found = child->Find(rest)) return found;
  }
  for (const auto& child : parent.ChildList()) {
    if (const auto found = child->IsActive() ? FindActive(*child, name, rest) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

void SceneLoad::Activate() {
  auto& pending = Service<SceneState>().pending;
  const auto self = std::static_pointer_cast<SceneLoad>(shared_from_this());
  // A load already queued keeps its place: activating A, B and then A again leaves B last, so B
  // wins.
  if (!IsDone() && !std::ranges::count(pending, self)) pending.push_back(self);
}

void SceneLoad::Describe(Type<SceneLoad>& type) { type.Base<Operation>().Method("Activate", &SceneLoad::Activate); }

std::shared_ptr<SceneLoad> Scenes::Load(std::shared_ptr<Template> scene, bool activate) {
  if (!scene) throw Error("There is no scene to load");
  auto load = std::make_shared<SceneLoad>(std::move(scene));
  if (activate) load->Activate();
  return load;
}

void Scenes::LoadNow(const Template& scene) {
  Service<detail::Lifecycle>().Clear(false);
  Service<SceneState>().name = scene.Name();
  // Set before the objects are built, so it stays even if building throws.
  if (FirstName().empty()) Service<SceneState>().firstName = scene.Name();
  scene.InstantiateAsScene();
  Loaded().Raise(scene.Name());
}

void Scenes::ApplyPendingLoad() {
  // Emptying the list first means that a load activated during the switch waits for the next call.
  const auto loads = std::exchange(Service<SceneState>().pending, {});
  if (loads.empty()) return;
  std::exception_ptr error;
  try {
    LoadNow(*loads.back()->m_scene);
  } catch (...) {
    error = std::current_exception();
    Log::Exception(error, "a scene load");
  }
  for (const auto& load : loads) {
    load->Finish(load == loads.back() ? error : std::make_exception_ptr(Error("Another scene was loaded instead")));
  }
}

const std::string& Scenes::ActiveName() { return Service<SceneState>().name; }

const std::string& Scenes::FirstName() { return Service<SceneState>().firstName; }

Event<const std::string&>& Scenes::Loaded() { return Service<SceneState>().loaded; }

const SceneObject& Scenes::Top() { return Service<detail::Lifecycle>().Top(); }

std::vector<Ref<SceneObject>> Scenes::Roots() { return Top().Children(); }

Ref<SceneObject> Scenes::Find(std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  // "a/b" gives "a" and "b". For plain "a" the min keeps the start at 1, the end of the path; 2
  // would make substr throw.
  return FindActive(Top(), name, path.substr(std::min(path.size(), name.size() + 1)));
}

void Scenes::Describe(Type<Scenes>& type) {
  type.StaticProperty("activeName", &Scenes::ActiveName)
      .Static("Load", &Scenes::Load, {true})
      .Static("Roots", &Scenes::Roots)
      .Static("Find", &Scenes::Find);
}

}  // namespace engine
