// The size and attitude of the screen. It has them with or without a window.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class Type;

enum class Orientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, Automatic };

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

  /// Never Automatic.
  static Orientation CurrentOrientation();
  /// Swaps width and height when they do not suit it. Automatic leaves the screen as it is held.
  static void SetOrientation(Orientation orientation);
};

}  // namespace engine
