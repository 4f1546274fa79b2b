// The base of all behaviour that lives on a scene object.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/work/task.h"

namespace engine {

/// What any of its callbacks throws is logged as an exception, and stops nothing else.
class Component : public Object {
 public:
  /// Not yet there in the constructor.
  SceneObject& GetObject() const { return *m_object; }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// Between OnEnable and OnDisable: it is enabled and its object is active.
  bool IsRunning() const { return m_running; }
  /// Its OnCreate has begun.
  bool IsCreated() const { return m_created; }

  /// Destroys this component, not its object, after this frame's updates.
  void Destroy();
  void DestroyNow();

  /// Runs it at once to its first wait. It ends when the component is destroyed or its object is deactivated; on an
  /// inactive object it does not start, and an error is logged.
  Job StartRoutine(Routine routine);
  void StopRoutines();

  /// Timed calls (see job.h) end with the component, and do run while it is inactive.
  Job CallAfter(float seconds, std::function<void()> call);
  Job CallRepeating(float first, float interval, std::function<void()> call);
  void CancelCalls();

  /// Shorthands for those of its object.
  template <class T>
  Ref<T> Get() const {
    return m_object->Get<T>();
  }
  Ref<SceneObject> Find(std::string_view path) const { return m_object->Find(path); }
  Ref<SceneObject> At(std::string_view path) const { return m_object->At(path); }
  template <class T>
  Ref<T> Find(std::string_view path) const {
    return m_object->Find<T>(path);
  }
  template <class T>
  Ref<T> At(std::string_view path) const {
    return m_object->At<T>(path);
  }

  static void Describe(Type<Component>& type);

 protected:
  /// It has been put on its object; a template has not set its fields yet.
  virtual void OnAttach() {}
  /// Once, inside Add or Instantiate, with all fields set; in a template, children before their parents. What a
  /// template or a copy has on an inactive object is created when that is first activated.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first update.
  virtual void OnFirstFrame() {}
  virtual void OnUpdate() {}
  /// After every update, routine and animation of the frame.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only if it was created. Handles to all that is destroyed along with it still work here.
  virtual void OnDestroy() {}

  /// The app came to the front or left it.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  /// Its object, or one above that, has another parent.
  virtual void OnParentChanged() {}
  /// Its object gained or lost a child, or their order changed.
  virtual void OnChildrenChanged() {}

 private:
  friend class detail::Lifecycle;

  SceneObject* m_object = nullptr;
  std::vector<Job> m_routines;
  std::vector<Job> m_calls;
  bool m_enabled = true;
  bool m_created = false;
  bool m_running = false;
  bool m_listed = false;  ///< In the frame loop's list.
  bool m_started = false;
  bool m_dying = false;
  bool m_ended = false;
};

}  // namespace engine
