// Check boxes, and the groups that make radio buttons and tabs of them.
#pragma once

#include "engine/canvas/controls/control.h"

namespace engine {

class Toggle;

/// At most one of its toggles is on.
class ToggleGroup : public Widget {
 public:
  static void Describe(Type<ToggleGroup>& type);

  bool allowNone = false;  ///< The one that is on may be switched off.

  Ref<Toggle> Current() const;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> m_members;  ///< Those that are running.
};

class Toggle : public Control {
 public:
  static void Describe(Type<Toggle>& type);
  Toggle() { Take({PointerAction::Click}); }

  Ref<SceneObject> onMark;   ///< Active while it is on; by default the descendant "On".
  Ref<SceneObject> offMark;  ///< Active while it is off; by default "Off".
  /// Also when code changes it. In a group, the one that goes off is told first.
  Event<bool> Changed;

  bool IsOn() const { return m_on; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnQuietly(bool on) { Set(on, false); }
  /// By default the group on its parent.
  Ref<ToggleGroup> Group() const { return m_group; }
  void SetGroup(Ref<ToggleGroup> group);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUse(PointerEvent& event) override;

 private:
  void Set(bool on, bool notify);
  void ShowMarks();
  void SwitchOthersOff(bool notify);
  void Join();
  void Leave();

  bool m_on = false;
  Ref<ToggleGroup> m_group;
};

}  // namespace engine
