// The driver's copies of textures, and the frame buffers that are drawn into.
#pragma once

#include "engine/pictures/texture.h"

namespace engine {

/// Colour, depth and stencil off the screen.
class Surface {
 public:
  /// Colour goes into the driver's texture `colorTexture`, or with 0 into storage of the surface's own.
  Surface(int width, int height, int samples, unsigned colorTexture = 0);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  unsigned Name() const { return m_frameBuffer; }
  bool Is(int width, int height, int samples) const;
  /// Into a frame buffer of the same size; 0 is the window.
  void CopyTo(unsigned frameBuffer) const;
  /// Stretched smoothly over a frame buffer of this size; it must have one sample.
  void StretchTo(unsigned frameBuffer, int width, int height) const;
  /// Colours stay premultiplied.
  Bitmap Read() const;

 private:
  int m_width, m_height, m_samples;
  unsigned m_frameBuffer = 0;
  unsigned m_buffers[2] = {};
};

class DeviceTexture {
 public:
  DeviceTexture();
  DeviceTexture(const DeviceTexture&) = delete;
  DeviceTexture& operator=(const DeviceTexture&) = delete;
  ~DeviceTexture();

  /// Binds it to the active unit, after bringing it up to date with `texture`. A texture with reductions skips that
  /// many of its finest levels, as far as it has them.
  void Bind(Texture& texture, int anisotropy, int skippedLevels = 0);
  /// Binds it too, holding the colours of an area of the current frame buffer.
  void BindCopyOf(PixelRect area);
  /// Only after Bind.
  const Surface& AsSurface();

 private:
  void Upload(const Bitmap& pixels, PixelRect rows);

  unsigned m_name = 0;
  PixelRect m_bounds;
  std::optional<Sampling> m_sampling;
  int m_anisotropy = 1;
  int m_baseLevel = 0;
  std::optional<Surface> m_surface;
};

}  // namespace engine
