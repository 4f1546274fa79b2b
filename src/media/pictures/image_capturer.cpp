/*
 * Takes pictures of the screen or of one camera's view, and resizes or encodes them. Both capture
 * functions end in InFormat, which turns raw pixels into a texture. GetJPGByTex2D goes through
 * GetTex2DScaled, so a render target is read back before its pixels are scaled or encoded.
 */
#include "media/pictures/image_capturer.h"

#include "engine/render/graphics.h"

namespace media {
namespace {

using Picture = ImageCapturer::Picture;

// RGB24 only makes the pixels opaque; the bitmap keeps its alpha channel.
Picture InFormat(Bitmap pixels, TextureFormat format) {
  if (format == TextureFormat::RGB24) {
    for (Pixel& pixel : pixels.Pixels()) pixel.a = 255;
  }
  return std::make_shared<Texture>(std::move(pixels));
}

}  // namespace

Picture ImageCapturer::GetTex2DByRect(Rect rect, TextureFormat format) {
  return InFormat(Graphics::Capture().Cropped({ToInt(rect.x), ToInt(rect.y), ToInt(rect.width), ToInt(rect.height)}),
                  format);
}

Picture ImageCapturer::GetTex2DByCam(Camera& camera, Rect rect, std::optional<int32_t> layerMask,
                                     TextureFormat format) {
  const auto film = std::make_shared<TargetTexture>(ToInt(rect.width), ToInt(rect.height));
  // The camera is borrowed: its target and mask are swapped for this one draw, then put back.
  // Without a layerMask the camera's own mask is swapped for itself.
  const auto target = std::exchange(camera.target, film);
  const int32_t mask = std::exchange(camera.layerMask, layerMask.value_or(camera.layerMask));
  Graphics::DrawAlone(camera);
  camera.target = target;
  camera.layerMask = mask;
  camera.SetEnabled(true);
  Graphics::ReadBack(film);
  return InFormat(film->Pixels(), format);
}

Picture ImageCapturer::GetTex2DScaled(Picture texture, float bet) {
  if (!texture) throw TypeError("a texture is needed");
  Graphics::ReadBack(std::dynamic_pointer_cast<TargetTexture>(texture));
  if (bet == 1) return texture;
  // A bet of 0.5 turns 200 by 100 pixels into 100 by 50.
  return std::make_shared<Texture>(
      texture->Pixels().Scaled(ToInt(texture->Width() * bet), ToInt(texture->Height() * bet)));
}

Bytes ImageCapturer::GetJPGByTex2D(Picture texture, int quality, float bet) {
  return GetTex2DScaled(std::move(texture), bet)->Pixels().EncodeJpeg(Clamp(quality, 1, 100));
}

void ImageCapturer::Describe(Type<ImageCapturer>& type) {
  const Value rgb = ToValue(TextureFormat::RGB24);
  type.Static("GetTex2DByRect", GetTex2DByRect, {rgb})
      .Static("GetTex2DByCam", GetTex2DByCam, {nullptr, rgb})
      .Static("GetTex2DScaled", GetTex2DScaled, {1})
      .Static("GetJPGByTex2D", GetJPGByTex2D, {75, 1});
}

}  // namespace media
