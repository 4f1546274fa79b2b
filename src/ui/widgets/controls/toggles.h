// Components that make other things follow a toggle.
#pragma once

#include "engine/canvas/controls/toggle.h"
#include "framework/timing/event_aggregator.h"
#include "ui/prelude.h"

namespace ui {

/// A tab. Its template binds the toggle's "change" to OnToggleValueChanged.
class UIToggle : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<SceneObject> goOn, goOff, goPage;

  void OnToggleValueChanged(bool on);
  void SetToggle(bool on);
  void Select() { Switch(true); }
  void Unselect() { Switch(false); }
  bool IsOn() const { return toggle && toggle->IsOn(); }
  void Open() { GetObject().SetActive(true); }
  void Close();

  /// From now on each change is published under that key.
  template <class T>
  void AddValueChangeEvent(const std::string& keyEvent, Owner owner,
                           std::type_identity_t<std::function<void(const T&)>> act) {
    mKeyValueChangeEvent = keyEvent;
    framework::EventAggregator::Get().Subscrible<T>(keyEvent, std::move(owner), std::move(act));
  }
  /// From the key that was added, whichever is given.
  template <class T>
  void RemoveValueChangeEvent(const std::string& /*keyEvent*/, const Owner& owner) {
    const std::string key = std::exchange(mKeyValueChangeEvent, {});
    if (!key.empty()) framework::EventAggregator::Get().UnSubscrible<T>(key, owner);
  }

  static void Describe(Type<UIToggle>& type);

 private:
  void OnFirstFrame() override;
  void Switch(bool on);

  std::string mKeyValueChangeEvent;
};

/// Shows the state of the toggle on its object.
class ToggleFollower : public Component {
 protected:
  virtual void Show(bool isSelected) = 0;

 private:
  void OnCreate() override;
};

class ToggleActive : public ToggleFollower {
 public:
  std::vector<Ref<SceneObject>> activeWhenSelectedGos, inactiveWhenSelectedGos;

  static void Describe(Type<ToggleActive>& type);

 private:
  void Show(bool isSelected) override;
};

class ToggleColors : public ToggleFollower {
 public:
  std::vector<Ref<Graphic>> targets;
  Color selectedColor, unselectedColor;

  static void Describe(Type<ToggleColors>& type);

 private:
  void Show(bool isSelected) override;
};

/// While its toggle is hidden, that toggle's group may have none on.
class ToggleDisable : public Component {
  void OnEnable() override;
  void OnDisable() override;
  Ref<ToggleGroup> Group() const;

  std::optional<bool> value;  ///< The group's own setting, while it is overruled.
};

}  // namespace ui
