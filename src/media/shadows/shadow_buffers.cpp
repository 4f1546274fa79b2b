/*
 * Implements the components that feed the manager, and sets the values their shared materials use.
 * A component is listed while it is enabled, and its OnUpdateBuffer records its draws at each
 * rebuild. A sharp shadow needs only that. A soft one takes two steps: RenderBlurShadowBuffer
 * draws into the texture owned by RenderCommandBlurQuad, and the quad then shows that texture over
 * the ground. The quad clears the texture on each update and publishes it to shaders as a global.
 */
#include "media/shadows/shadow_buffers.h"

#include "content/packages/file_system.h"
#include "engine/render/graphics.h"

namespace media {
namespace {

using Manager = RenderCommandBufferMgr;

constexpr const char* kShadowTexture = "_OrthShadowTex";

std::shared_ptr<Material> LoadMaterial(EBufferType type) {
  // Indexed by EBufferType, so the order must match the enum: Shadow is 0 and BlurQuad is 2. None
  // is turned away first, as its -1 would make at() throw.
  constexpr std::array kKeys{"Material/ShadowMat", "Material/ShadowRTMat", "Material/ShadowQuad"};
  if (type == EBufferType::None) return nullptr;
  const auto asset = content::FileSystem::Get().GetAsset<Material>(kKeys.at(static_cast<int>(type)));
  // A copy, so that values set on it don't reach the loaded asset.
  return asset ? asset->Copy() : nullptr;
}

/// Null without a manager, or without the asset.
std::shared_ptr<Material> SharedMaterial(EBufferType type) {
  const Ref<Manager> manager = Manager::Get();
  if (!manager) return nullptr;
  // Loads once for each kind. After a failed load the manager still has no material, so the next
  // call tries again.
  if (!manager->TryGetBufferMaterial(type)) manager->SetBufferMaterial(type, LoadMaterial(type));
  return manager->TryGetBufferMaterial(type);
}

void SetShadow(EBufferType type, Vec2 offset, float alpha, float landHeight, Vec2 scale) {
  const std::shared_ptr<Material> material = SharedMaterial(type);
  if (!material) return;
  // The second offset is the one along z: offsets of 0.5 and 0.2 are sent as (0.5, 0, 0.2, 1).
  material->values.Set("_Offset", Vec4(offset.x, 0, offset.y, 1));
  material->values.Set("_Alpha", alpha);
  material->values.Set("_LandHeight", landHeight);
  material->values.Set("_ScaleX", scale.x);
  material->values.Set("_ScaleZ", scale.y);
}

}  // namespace

std::shared_ptr<Material> RenderCommandBuffer::GetMaterial() const { return LoadMaterial(GetBufferType()); }

void RenderCommandBuffer::OnUpdateBuffer(const std::shared_ptr<Material>& material, CommandList& commands) {
  for (const Ref<Drawable>& renderer : mRenderers) {
    // A renderer destroyed since OnCreate reads as null and is passed over.
    for (int part = 0; renderer && part < renderer->PartCount(); ++part) commands.Draw(renderer, material, part);
  }
}

void RenderCommandBuffer::ForceUpdateBuffer() {
  if (Manager::Get()) Manager::Get()->ForceUpdateBuffer(*this);
}

void RenderCommandBuffer::OnEnable() {
  if (Manager::Get()) Manager::Get()->AddCommandBuffer(*this);
}

void RenderCommandBuffer::OnDisable() {
  if (Manager::Get()) Manager::Get()->RemoveCommandBuffer(*this);
}

void RenderCommandBuffer::Describe(Type<RenderCommandBuffer>& type) {
  type.Base<Component>()
      .Method("GetBufferType", &RenderCommandBuffer::GetBufferType)
      .Method("GetMaterial", &RenderCommandBuffer::GetMaterial)
      .Method("GetCameraEvent", &RenderCommandBuffer::GetCameraEvent)
      .Method("GetRenderers", &RenderCommandBuffer::GetRenderers)
      .Method("ForceUpdateBuffer", &RenderCommandBuffer::ForceUpdateBuffer);
}

void RenderShadowCommandBuffer::SetShadowProperties(float offsetH, float offsetV, float alpha, float landHeight,
                                                    float scaleX, float scaleZ) {
  SetShadow(EBufferType::Shadow, {offsetH, offsetV}, alpha, landHeight, {scaleX, scaleZ});
}

void RenderShadowCommandBuffer::Describe(Type<RenderShadowCommandBuffer>& type) {
  type.Base<RenderCommandBuffer>().Static("SetShadowProperties", SetShadowProperties, {1, 1});
}

void RenderBlurShadowBuffer::OnUpdateBuffer(const std::shared_ptr<Material>& material, CommandList& commands) {
  // Each buffer sets the target itself, so it doesn't matter which of them comes first in the
  // list.
  if (auto texture = RenderCommandBlurQuad::GetShadowRT()) commands.SetTarget(std::move(texture));
  RenderCommandBuffer::OnUpdateBuffer(material, commands);
}

void RenderBlurShadowBuffer::SetShadowProperties(float offsetH, float offsetV, float alpha, float landHeight,
                                                 float scaleX, float scaleZ) {
  SetShadow(EBufferType::BlurShadow, {offsetH, offsetV}, alpha, landHeight, {scaleX, scaleZ});
}

void RenderBlurShadowBuffer::Describe(Type<RenderBlurShadowBuffer>& type) {
  type.Base<RenderCommandBuffer>().Static("SetShadowProperties", SetShadowProperties, {1, 1});
}

void RenderCommandBlurQuad::SetQuadHeight(float landHeight) {
  if (const auto material = SharedMaterial(EBufferType::BlurQuad)) material->values.Set("_LandHeight", landHeight);
}

// Made on first use, by the quad's own update or by a blur shadow's rebuild, whichever comes
// first.
std::shared_ptr<TargetTexture> RenderCommandBlurQuad::GetRT() {
  constexpr int kSide = 1024;
  if (!mRt) {
    mRt = std::make_shared<TargetTexture>(kSide, kSide);
    Graphics::Globals().Set(kShadowTexture, mRt);
  }
  return mRt;
}

// Height comes before width. Called with 640 and 1386 it gives 6.4 and 13.86, and the default y of
// 10 gives 0.1, the values the members start with. The mesh is built only during a rebuild, hence
// the call at the end.
void RenderCommandBlurQuad::SetShadowMeshHW(float height, float width, float rotation, float y) {
  mMeshW = width / 100;
  mMeshH = height / 100;
  mMeshRotation = rotation;
  mMeshY = y / 100;
  ForceUpdateBuffer();
}

std::shared_ptr<Mesh> RenderCommandBlurQuad::CreateRectMesh() const {
  const float w = mMeshW / 2, h = mMeshH / 2;
  auto mesh = std::make_shared<Mesh>();
  // The corners lie half a side from the centre, by default 6.93 along x and 3.2 along z. Texture
  // coordinates run against the axes: u falls from 1 to 0 as x grows, and v does so as z grows.
  // The two triangles share the diagonal from corner 0 to corner 2.
  mesh->vertices = {
      {{w, mMeshY, h}, {0, 0}}, {{w, mMeshY, -h}, {0, 1}}, {{-w, mMeshY, -h}, {1, 1}}, {{-w, mMeshY, h}, {1, 0}}};
  mesh->parts = {{0, 1, 2, 0, 2, 3}};
  return mesh;
}

void RenderCommandBlurQuad::OnUpdateBuffer(const std::shared_ptr<Material>& material, CommandList& commands) {
  // Turns about the up axis; the component's own transform plays no part.
  commands.DrawMesh(CreateRectMesh(), Compose(Vec3(0), AngleAxis(mMeshRotation, kUp), Vec3(1)), material);
}

// Without the clear, shadows of earlier frames would stay in the texture.
void RenderCommandBlurQuad::OnUpdate() { Graphics::Clear(GetRT(), kTransparent); }

void RenderCommandBlurQuad::OnDestroy() {
  ShaderValues& globals = Graphics::Globals();
  // A newer quad may have published its own texture by now, and that one must stay.
  if (globals.Get<std::shared_ptr<Texture>>(kShadowTexture) == mRt)
    globals.Set(kShadowTexture, std::shared_ptr<Texture>());
}

void RenderCommandBlurQuad::Describe(Type<RenderCommandBlurQuad>& type) {
  using Quad = RenderCommandBlurQuad;
  // Get is wrapped in a lambda because the name also covers Component::Get. A size written through
  // a field shows only at the next rebuild, unlike one set with SetShadowMeshHW.
  type.Base<RenderCommandBuffer>()
      .Field("mMeshW", &Quad::mMeshW)
      .Field("mMeshH", &Quad::mMeshH)
      .Field("mMeshRotation", &Quad::mMeshRotation)
      .Field("mMeshY", &Quad::mMeshY)
      .Static("Get", [] { return Get(); })
      .Static("GetShadowRT", GetShadowRT)
      .Static("SetQuadHeight", SetQuadHeight)
      .Method("GetRT", &Quad::GetRT)
      .Method("SetShadowMeshHW", &Quad::SetShadowMeshHW, {0, 10});
}

void RegisterShadowTypes() {
  using enum EBufferType;
  RegisterEnum<EBufferType>(
      "EBufferType",
      {{"None", None}, {"Shadow", Shadow}, {"BlurShadow", BlurShadow}, {"BlurQuad", BlurQuad}, {"Count", Count}});
  Register<RenderCommandBufferMgr>("RenderCommandBufferMgr");
  Register<RenderCommandBuffer>("RenderCommandBuffer");
  Register<RenderShadowCommandBuffer>("RenderShadowCommandBuffer");
  Register<RenderBlurShadowBuffer>("RenderBlurShadowBuffer");
  Register<RenderCommandBlurQuad>("RenderCommandBlurQuad");
}

}  // namespace media
