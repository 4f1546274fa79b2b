// The base of the shot controls that are pressed, dragged and let go.
#pragma once

#include "engine/canvas/input/pointer_event.h"
#include "games/prelude.h"

namespace games::match {

/// Where the two games' controls differ.
struct ControlProfile {
  bool wheelFollowsSensitivity = true;
  bool powerServesGuide = true;  ///< Otherwise the bar is dead while a tutorial shows.
  bool logsPower = false;
};

class TouchControl : public Component, public PointerHandler {
 public:
  static void Describe(Type<TouchControl>& type);

  virtual void EventTrigger_OnPointerDown(const PointerEvent& event) = 0;
  virtual void EventTrigger_OnDrag(const PointerEvent& event) = 0;
  virtual void EventTrigger_OnPointerUp(const PointerEvent& event) = 0;

 protected:
  TouchControl() : PointerHandler{PointerAction::Down, PointerAction::Drag, PointerAction::Up} {}

 private:
  void OnPointer(PointerEvent& event) final;
};

bool IsShowingGuide();
/// Tells the tutorial, if one shows, and gives its answer; otherwise true.
bool GuideAllows(const std::string& target, const std::string& event, float power = 0);

}  // namespace games::match
