// The one scene that is showing, and the change to the next.
#pragma once

#include "engine/scene/template.h"
#include "engine/scene/work/operation.h"

namespace engine {

/// Ends when its scene has taken over.
class SceneLoad : public Operation {
 public:
  explicit SceneLoad(std::shared_ptr<Template> scene) : m_scene(std::move(scene)) {}

  /// Lets a load that was held back go ahead at the end of this frame.
  void Activate();

  static void Describe(Type<SceneLoad>& type);

 private:
  friend class Scenes;

  std::shared_ptr<Template> m_scene;
};

class Scenes {
 public:
  /// At the end of this frame, destroys every object that is not kept across scenes and builds `scene`. Without
  /// `activate` nothing happens until the load's Activate. Of several in one frame the last one wins.
  static std::shared_ptr<SceneLoad> Load(std::shared_ptr<Template> scene, bool activate = true);
  /// Does so at once. For the first scene and for tests: a component that called it would be destroyed mid-call.
  static void LoadNow(const Template& scene);

  /// Changes after the old scene's objects are destroyed and before the new one's are created.
  static const std::string& ActiveName();
  /// The scene that this run began with; empty until one is loaded.
  static const std::string& FirstName();
  /// Raised with the name once a scene's objects have been created.
  static Event<const std::string&>& Loaded();

  static std::vector<Ref<SceneObject>> Roots();
  /// The first active object of that name at any depth; "a/b" goes on from "a" as SceneObject::Find does.
  static Ref<SceneObject> Find(std::string_view path);
  /// The components of all active objects that are a T.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    return Top().GetAllInChildren<T>(false);
  }
  template <class T>
  static Ref<T> FindFirst() {
    return Top().GetInChildren<T>(false);
  }

  static void Describe(Type<Scenes>& type);

 private:
  friend class Engine;

  static const SceneObject& Top();
  static void ApplyPendingLoad();
};

}  // namespace engine
