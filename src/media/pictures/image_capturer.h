// Pictures of the screen or of a camera's view, for sharing.
#pragma once

#include "engine/render/world/camera.h"
#include "media/prelude.h"

namespace media {

enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };

/// Rectangles are in pixels from the bottom left. One that is negative or huge throws Error.
struct ImageCapturer {
  using Picture = std::shared_ptr<Texture>;

  static Picture GetTex2DByRect(Rect rect, TextureFormat format = TextureFormat::RGB24);
  /// The camera's whole view, at the rectangle's size. It leaves the camera enabled.
  static Picture GetTex2DByCam(Camera& camera, Rect rect, std::optional<int32_t> layerMask = {},
                               TextureFormat format = TextureFormat::RGB24);
  /// With a factor of 1, the texture itself.
  static Picture GetTex2DScaled(Picture texture, float bet = 1);
  static Bytes GetJPGByTex2D(Picture texture, int quality = 75, float bet = 1);

  static void Describe(Type<ImageCapturer>& type);
};

}  // namespace media
