/*
 * Holds the screen's size and orientation in one shared ScreenState. The size decides whether the
 * screen is portrait or landscape, and the state remembers which side of each sort was last shown.
 * SetOrientation and Turn both change sides through Show, which resizes through SetSize, where
 * Resized is raised.
 */
#include "engine/render/screen.h"

#include "engine/core/service.h"
#include "engine/core/types/type.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpi = 160;
  Orientation landscape = Orientation::LandscapeLeft;
  Orientation portrait = Orientation::Portrait;
  Orientation allowed = Orientation::Automatic;  ///< One side, or a mode.
  Event<> resized;
};

ScreenState& State() { return Service<ScreenState>(); }

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Vec2 Screen::Size() { return {Width(), Height()}; }
Event<>& Screen::Resized() { return State().resized; }
float Screen::Dpi() { return State().dpi; }

void Screen::SetSize(int width, int height) {
  width = Clamp(width, 1, kLongestSide);
  height = Clamp(height, 1, kLongestSide);
  // An unchanged size raises no event, so a listener may set the same size again without starting
  // a loop.
  if (width == Width() && height == Height()) return;
  State().width = width;
  State().height = height;
  Resized().Raise();
}

// A square screen counts as portrait.
Orientation Screen::CurrentOrientation() { return Height() >= Width() ? State().portrait : State().landscape; }

namespace {

bool IsUpright(Orientation side) { return side == Orientation::Portrait || side == Orientation::PortraitUpsideDown; }

/// Turns the screen to a side.
void Show(Orientation side) {
  // The side is stored before the resize, so listeners to Resized already see the new orientation.
  // Portrait on a 1280 x 720 screen gives 720 x 1280; going from one landscape side to the other
  // raises nothing.
  const bool upright = IsUpright(side);
  (upright ? State().portrait : State().landscape) = side;
  if (upright != (Screen::Height() >= Screen::Width())) Screen::SetSize(Screen::Height(), Screen::Width());
}

}  // namespace

void Screen::SetOrientation(Orientation orientation) {
  State().allowed = orientation;
  if (orientation == Orientation::Automatic) return;
  if (orientation == Orientation::AutomaticLandscape) {
    // Returns to the landscape side that was last shown, LandscapeLeft at first.
    if (IsUpright(CurrentOrientation())) Show(State().landscape);
    return;
  }
  Show(orientation);
}

void Screen::Turn(Orientation held) {
  const Orientation allowed = State().allowed;
  if (held == Orientation::Automatic || held == Orientation::AutomaticLandscape) return;
  // While a single side is allowed, turning the device has no effect.
  if (allowed == Orientation::Automatic || (allowed == Orientation::AutomaticLandscape && !IsUpright(held))) Show(held);
}

void Screen::Describe(Type<Screen>& type) {
  type.StaticProperty("width", &Width)
      .StaticProperty("height", &Height)
      .StaticProperty("dpi", &Dpi)
      .StaticProperty("orientation", &CurrentOrientation, &SetOrientation);
}

}  // namespace engine
