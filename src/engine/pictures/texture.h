// Pictures that can be drawn with. They work with no graphics context, and reach it when they are first drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/pictures/bitmap.h"

namespace engine {

template <class T>
class Type;

struct Sampling {
  bool smooth = true;   ///< Blends neighbouring pixels.
  bool repeat = false;  ///< Tiles, where otherwise the edge goes on.
  int reductions = 0;   ///< How many copies, each half the size of the last, serve for drawing it small.

  bool operator==(const Sampling&) const = default;
};

/// Texture coordinate (0, 0) is the bottom left corner. Shaders see the colours with premultiplied alpha.
class Texture : public Object {
 public:
  static void Describe(Type<Texture>& type);

  explicit Texture(Bitmap pixels, Sampling sampling = {});
  /// Null when Bitmap::Decode refuses the file.
  static std::shared_ptr<Texture> Decode(ByteView file);

  int Width() const { return m_pixels.Width(); }
  int Height() const { return m_pixels.Height(); }
  Vec2 Size() const { return {Width(), Height()}; }
  const Bitmap& Pixels() const { return m_pixels; }
  /// True only when no pixel lets anything through.
  bool IsOpaque() const { return m_opaque; }

  /// Replaces the picture; the size may change.
  void SetPixels(Bitmap pixels);
  /// Replaces a part of it, as Bitmap::Paste does. Only the rows that changed are uploaded again.
  void Paste(const Bitmap& part, int x, int y);
  /// For the graphics device: the rows changed since the last call.
  PixelRect TakeChanges();

  std::string name;
  Sampling sampling;

 private:
  Bitmap m_pixels;
  PixelRect m_changes;
  bool m_opaque = false;
};

/// A texture that cameras and command lists draw into. What they draw reaches Pixels() through Graphics::ReadBack.
class TargetTexture : public Texture {
 public:
  static void Describe(Type<TargetTexture>& type);

  TargetTexture(int width, int height) : Texture(Bitmap(width, height)) {}
};

}  // namespace engine
