// The components by which objects cast a flat shadow, sharp or soft.
#pragma once

#include "media/shadows/render_command_buffer_mgr.h"

namespace media {

/// While it is enabled, the manager draws what was beneath it at its creation once more, with the kind's material.
class RenderCommandBuffer : public Component {
 public:
  virtual EBufferType GetBufferType() const { return EBufferType::None; }
  /// A new copy of the kind's asset; null when that cannot be loaded.
  virtual std::shared_ptr<Material> GetMaterial() const;
  virtual DrawStage GetCameraEvent() const { return DrawStage::AfterOpaque; }
  virtual void OnUpdateBuffer(const std::shared_ptr<Material>& material, CommandList& commands);

  const std::vector<Ref<Drawable>>& GetRenderers() const { return mRenderers; }
  void ForceUpdateBuffer();

  static void Describe(Type<RenderCommandBuffer>& type);

 protected:
  void OnCreate() override { mRenderers = GetObject().GetAllInChildren<Drawable>(false); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Ref<Drawable>> mRenderers;
};

/// A sharp shadow, on the plane at `landHeight`. The offsets are how far it leans for each unit of height.
class RenderShadowCommandBuffer : public RenderCommandBuffer {
 public:
  EBufferType GetBufferType() const override { return EBufferType::Shadow; }
  static void SetShadowProperties(float offsetH, float offsetV, float alpha, float landHeight, float scaleX = 1,
                                  float scaleZ = 1);

  static void Describe(Type<RenderShadowCommandBuffer>& type);
};

/// The same shadow, drawn into the quad's texture.
class RenderBlurShadowBuffer : public RenderCommandBuffer {
 public:
  EBufferType GetBufferType() const override { return EBufferType::BlurShadow; }
  void OnUpdateBuffer(const std::shared_ptr<Material>& material, CommandList& commands) override;
  static void SetShadowProperties(float offsetH, float offsetV, float alpha, float landHeight, float scaleX = 1,
                                  float scaleZ = 1);

  static void Describe(Type<RenderBlurShadowBuffer>& type);
};

/// A quad over the ground, round the world's origin, that shows the shadow texture softened.
class RenderCommandBlurQuad : public RenderCommandBuffer {
 public:
  using Component::Get;
  static Ref<RenderCommandBlurQuad> Get() { return framework::Registered<RenderCommandBlurQuad>(); }
  static std::shared_ptr<TargetTexture> GetShadowRT() { return Get() ? Get()->GetRT() : nullptr; }
  static void SetQuadHeight(float landHeight);

  EBufferType GetBufferType() const override { return EBufferType::BlurQuad; }
  DrawStage GetCameraEvent() const override { return DrawStage::BeforeBlended; }
  void OnUpdateBuffer(const std::shared_ptr<Material>& material, CommandList& commands) override;
  /// Every shader knows it as "_OrthShadowTex".
  std::shared_ptr<TargetTexture> GetRT();
  /// Lengths are hundredths of a unit, and the rotation is in degrees.
  void SetShadowMeshHW(float height, float width, float rotation = 0, float y = 10);

  static void Describe(Type<RenderCommandBlurQuad>& type);

 private:
  void OnCreate() override { framework::Registered<RenderCommandBlurQuad>() = this; }
  void OnUpdate() override;
  void OnDestroy() override;
  std::shared_ptr<Mesh> CreateRectMesh() const;

  float mMeshW = 13.86f, mMeshH = 6.4f, mMeshRotation = 0, mMeshY = 0.1f;
  std::shared_ptr<TargetTexture> mRt;
};

void RegisterShadowTypes();

}  // namespace media
