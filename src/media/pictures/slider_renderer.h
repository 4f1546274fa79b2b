// Small banners, composed off the screen: what the window camera would see of a few objects, squeezed into a texture.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/world/command_list.h"
#include "engine/render/world/shapes.h"
#include "media/prelude.h"

namespace media {

/// The windows lie above this folder, so the module says where their camera is.
struct WindowCameraSource {
  std::function<Ref<Camera>()> find;
};

/// Commands add up until RemoveCommandBuffer, and run whenever the camera draws.
class SliderRenderer : public Component {
 public:
  static constexpr int kWidth = 310, kHeight = 180;

  virtual void SetBGTexture(std::shared_ptr<Texture> texture) { mBgTexture = std::move(texture); }
  virtual void DrawPic() = 0;
  virtual std::shared_ptr<TargetTexture> GetRenderRT() const { return mRenderTarget; }
  virtual void RemoveCommandBuffer();
  virtual void SetHeadTexture(std::shared_ptr<Texture> /*texture*/) {}
  virtual void DoResolutionAdaptation() {}

  static void Describe(Type<SliderRenderer>& type);

 protected:
  /// Starts a picture with the background. False when there is none.
  bool Begin(std::string name);
  /// Glyphs of every font, as the text stands now.
  void Add(Graphic& text);
  void Add(Model& model, std::shared_ptr<Material> material);
  void Attach();
  /// Makes up for the screen's shape, which differs from the banner's.
  static void Adapt(SceneObject& element);

 private:
  void OnFirstFrame() override { TakeWindowCamera(); }
  void OnDestroy() override { RemoveCommandBuffer(); }
  void TakeWindowCamera();

  Ref<Canvas> canvas;
  const std::shared_ptr<TargetTexture> mRenderTarget = std::make_shared<TargetTexture>(kWidth, kHeight);
  std::shared_ptr<Texture> mBgTexture;
  const std::shared_ptr<CommandList> mCommandbuffer = std::make_shared<CommandList>();
  Ref<Camera> m_attachedTo;
};

/// A script calls SetDrawRt, then the Draw functions from back to front, and then DrawPic.
class CustomizeSliderRenderer : public SliderRenderer {
 public:
  void DrawPic() override { Attach(); }

  static void Describe(Type<CustomizeSliderRenderer>& type);
};

/// A name, an amount, and an avatar in its frame.
class DragonTigerSliderRenderer : public SliderRenderer {
 public:
  void DrawPic() override;
  /// Takes whatever `head` shows.
  void SetHeadTexture(std::shared_ptr<Texture> unused) override;
  void DoResolutionAdaptation() override;

  static void Describe(Type<DragonTigerSliderRenderer>& type);

 private:
  Ref<Graphic> nickNameText, winJQText;
  Ref<TextureImage> head;
  Ref<Model> headMeshFilter, headMaskMeshFilter;
  std::shared_ptr<Material> headMaterial, headMaskMaterial;
};

}  // namespace media
