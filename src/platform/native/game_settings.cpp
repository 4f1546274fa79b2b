#include "platform/native/game_settings.h"

#include "engine/host/host.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace platform {
namespace {

Routine DelaySetOrentation() {
  constexpr float kRotationDelay = 0.2f;
  co_await Seconds(kRotationDelay);
  Screen::SetOrientation(Orientation::AutomaticLandscape);
  Log::Info("DelaySetOrentation");
}

}  // namespace

void ApplyGameSettings(Component& starter) {
  Graphics::SetQualityLevel(1);
  Quality& quality = Graphics::Settings();
  quality.verticalSync = 0;
  quality.keepAwake = true;
  if (Screen::CurrentOrientation() == Orientation::Portrait) {
    Screen::SetOrientation(Host::Device().heldLandscapeLeft ? Orientation::LandscapeLeft : Orientation::LandscapeRight);
    starter.StartRoutine(DelaySetOrentation());
  }
  Clock::SetScale(1);
}

}  // namespace platform
