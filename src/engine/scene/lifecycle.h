// Owns the scene's objects and makes every life-cycle call on their components. Internal to this folder.
#pragma once

#include "engine/scene/component.h"

namespace engine::detail {

/// A callback may do anything, so each pass first lists its components by handle, and checks each again at its turn.
class Lifecycle {
 public:
  Lifecycle();
  ~Lifecycle();

  SceneObject& Top() { return *m_top; }

  /// A new last child, on which nothing runs until FinishAssembly.
  SceneObject& BeginAssembly(std::string name, SceneObject* parent);
  void FinishAssembly(std::span<SceneObject* const> roots);
  void Attach(SceneObject& object, std::unique_ptr<Component> component);

  /// Brings all beneath the object in line with their switches.
  void RefreshActive(SceneObject& object);
  void RefreshRunning(Component& component);
  void Reparent(SceneObject& object, SceneObject& parent, Keep keep);
  void Reorder(SceneObject& object, int index);

  void DestroyLater(Ref<Object> objectOrComponent) { m_doomed.push_back(std::move(objectOrComponent)); }
  void Destroy(std::span<SceneObject* const> roots);
  void Destroy(Component& component);
  /// Destroys the top-level objects; those kept across scenes only if `evenKept`.
  void Clear(bool evenKept);

  void RunFirstFrames();
  void RunUpdates() { RunEach(&Component::OnUpdate); }
  void RunLateUpdates() { RunEach(&Component::OnLateUpdate); }
  void DestroyDoomed();
  void FreeDestroyed();

  void AnnounceFocus(bool focused);
  void AnnouncePause(bool paused);
  static void TellPaused(SceneObject& object, bool paused);
  void AnnounceQuit();

 private:
  using Components = std::vector<Ref<Component>>;

  void UpdateActiveFlags(SceneObject& object, Components& toCreate, Components& changed);
  void Wake(const Components& toCreate, const Components& changed);
  void Create(Component& component);
  void End(Component& component);
  void RunEach(void (Component::*callback)());
  void Announce(const std::function<void(Component&)>& call);
  void NotifyChildrenChanged(const SceneObject& parent);
  void Bury(SceneObject& object);
  static std::unique_ptr<SceneObject> Detach(SceneObject& object);

  std::unique_ptr<SceneObject> m_top;
  Components m_running;  ///< In the order they were enabled; those that have stopped are dropped between frames.
  Components m_starting;
  std::vector<Ref<Object>> m_doomed;
  std::vector<std::unique_ptr<Object>> m_destroyed;
};

}  // namespace engine::detail
