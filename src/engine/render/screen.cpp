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
  if (width == Width() && height == Height()) return;
  State().width = width;
  State().height = height;
  Resized().Raise();
}

Orientation Screen::CurrentOrientation() { return Height() >= Width() ? State().portrait : State().landscape; }

void Screen::SetOrientation(Orientation orientation) {
  if (orientation == Orientation::Automatic) return;
  const bool upright = orientation == Orientation::Portrait || orientation == Orientation::PortraitUpsideDown;
  (upright ? State().portrait : State().landscape) = orientation;
  if (upright != (Height() >= Width())) SetSize(Height(), Width());
}

void Screen::Describe(Type<Screen>& type) {
  type.StaticProperty("width", &Width)
      .StaticProperty("height", &Height)
      .StaticProperty("dpi", &Dpi)
      .StaticProperty("orientation", &CurrentOrientation, &SetOrientation);
}

}  // namespace engine
