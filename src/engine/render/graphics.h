// The graphics context, in a window or off the screen. Until it is opened nothing is drawn and everything else works.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/material.h"

namespace engine {

class Camera;

struct GraphicsOptions {
  /// A window is drawn in every frame. Without one, the screen is drawn only by Draw and Capture.
  bool window = false;
  std::string title = "Billiards";
};

/// The software rasteriser ignores `samples` and `anisotropy`, since four samples alone make its frames 2.5 times as
/// long.
struct Quality {
  int level = 0;          ///< The quality level whose settings these are, or were before some of them were changed.
  int samples = 1;        ///< For each pixel, to smooth the edges of triangles. Rounded down to a power of two.
  int anisotropy = 1;     ///< Samples for a texture that is seen at a slant.
  int verticalSync = 0;   ///< Refreshes of the display to each frame; 0 does not wait.
  float renderScale = 1;  ///< Of the screen's pixels each way at which it is drawn, from 0.25; then stretched over it.
  int textureLimit = 0;   ///< The finest levels of detail that textures with reductions leave out: 1 halves them.
  int pixelLights = 4;    ///< At most this many lights shine on lit surfaces; with 0, only the ambient light.
  int particleBudget = 4096;  ///< The most particles that one spray keeps alive.
  bool keepAwake = false;
};

class Graphics {
 public:
  /// The Screen gives the size. Throws Error, with a message of one line, when there is no usable driver.
  static void Open(const GraphicsOptions& options = {});
  static bool IsOpen();
  /// The driver's version text; empty until Open.
  static std::string DriverVersion();
  /// The driver's names of the device and of its maker; empty while closed.
  static std::string DeviceName();
  static std::string DeviceVendor();

  /// Raised with true when the window is minimised and with false when it comes back.
  static Event<bool>& MinimisedChanged();
  /// Raised with whether the window now gets what is typed.
  static Event<bool>& KeyboardFocusChanged();
  /// The user has asked to close the window. Nothing else happens.
  static Event<>& CloseRequested();

  static Quality& Settings();
  /// The settings of each quality level, from the lowest: six of them unless a host changes them.
  static std::vector<Quality>& QualityLevels();
  /// Takes up all the settings of the level, the expensive ones too, and keeps the screen awake or not as before. A
  /// level that is not there changes nothing.
  static void SetQualityLevel(int level);
  /// The light that reaches a lit surface from every side.
  static Color& AmbientLight();
  /// Values for every shader, where its material has none.
  static ShaderValues& Globals();

  /// Draws the scene as it stands, off the screen, and waits until that is done. Does nothing until Open.
  static void Draw();
  /// Draws one camera that has a target, enabled or not. Does nothing until Open.
  static void DrawAlone(const Camera& camera);
  /// Draws, and gives the picture; a black one until Open.
  static Bitmap Capture();
  /// In the last picture.
  static int DrawCalls();

  /// Clears depth and stencil too.
  static void Clear(const std::shared_ptr<TargetTexture>& target, Color color);
  /// Brings the texture's Pixels() up to date with what has been drawn into it.
  static void ReadBack(const std::shared_ptr<TargetTexture>& target);
};

}  // namespace engine
