// The size and attitude of the screen. It has them with or without a window.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class Type;

/// The last two are modes: the screen follows the device as it is turned, to any side or to the landscape sides only.
enum class Orientation {
  Portrait = 1,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  Automatic,
  AutomaticLandscape
};

/// Screen positions are in pixels from the bottom left corner.
class Screen {
 public:
  static void Describe(Type<Screen>& type);

  static constexpr int kLongestSide = 8192;

  /// 1280 x 720 until it is set.
  static int Width();
  static int Height();
  static Vec2 Size();
  /// A window follows this, and calls it when the user resizes it. Sides are kept from 1 to kLongestSide.
  static void SetSize(int width, int height);
  static Event<>& Resized();

  static float Dpi();

  /// Never a mode.
  static Orientation CurrentOrientation();
  /// A side turns the screen to it, swapping width and height when they do not suit it, and holds it there. A mode lets
  /// the screen follow the device from now on; AutomaticLandscape also leaves a portrait screen for its landscape side.
  static void SetOrientation(Orientation orientation);
  /// The host's side: the device is now held this way up. The screen follows when its orientation allows.
  static void Turn(Orientation held);
};

}  // namespace engine
