// What cameras, drawables and lists ask of the graphics device.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Triangles and all that says how to draw them. It owns nothing but the texture.
struct DrawCall {
  std::span<const Vertex> vertices;
  std::span<const Vec3> normals;
  std::span<const uint32_t> indices;
  Mat4 model{1};
  const Material* material = nullptr;
  const ShaderValues* overrides = nullptr;  ///< These come before the material's values.
  std::shared_ptr<Texture> texture;         ///< Comes before the material's "_MainTex".
  Color tint = kWhite;
  std::optional<Rect> clip;  ///< In the model's x-y plane.
  Stencil stencil;
  bool solid = false;  ///< No vertex is translucent, so an opaque texture needs no blending.
};

/// Where draw calls land, and how they are seen.
struct View {
  std::shared_ptr<TargetTexture> target;  ///< None is the picture of the screen.
  PixelRect viewport;
  Mat4 worldToView{1};
  Mat4 projection{1};
};

}  // namespace engine
