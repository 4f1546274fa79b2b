/*
 * Composes a small banner by recording draw commands that a camera later runs into a texture.
 * Begin records the target and the background, the Add overloads put texts and models on top, and
 * Attach hands the list to the canvas's camera. One subclass lets a script make each step; the
 * other records a fixed set in DrawPic. Begin doesn't clear the list, so RemoveCommandBuffer has
 * to come before a fresh picture.
 */
#include "media/pictures/slider_renderer.h"

#include "engine/render/screen.h"
#include "engine/render/world/camera.h"

namespace media {

// Without a finder, or when it finds nothing, the canvas keeps the camera it had; it is refitted
// either way.
void SliderRenderer::TakeWindowCamera() {
  const auto& find = Service<WindowCameraSource>().find;
  if (const Ref<Camera> camera = find ? find() : nullptr) canvas->camera = camera;
  canvas->Refit();
}

bool SliderRenderer::Begin(std::string name) {
  if (!mBgTexture) return false;
  if (!canvas->camera) TakeWindowCamera();
  mCommandbuffer->name = std::move(name);
  mCommandbuffer->SetTarget(mRenderTarget);
  // Opaque and without depth, so the background replaces what the target held instead of blending
  // with it.
  const auto copy = std::make_shared<Material>(nullptr, Blend::Opaque);
  copy->depthTest = copy->depthWrite = false;
  mCommandbuffer->Filter(mBgTexture, mRenderTarget, copy);
  return true;
}

void SliderRenderer::Add(Graphic& text) {
  // The glyphs are asked for at the banner's scale: on a screen 1240 wide, the canvas's scale is
  // multiplied by 310 / 1240, a quarter.
  const CanvasMesh& glyphs = *text.Mesh(canvas->Scale() * kWidth / Screen::Width());
  const auto mesh = std::make_shared<Mesh>();
  mesh->vertices = glyphs.vertices;
  for (size_t part = 0; part < glyphs.parts.size(); ++part) {
    // A part ends where the next begins, and the last one ends with the list. With 18 indices and
    // parts starting at 0 and 12, they hold indices 0 to 11 and 12 to 17.
    const size_t end = part + 1 < glyphs.parts.size() ? glyphs.parts[part + 1].firstIndex : glyphs.indices.size();
    mesh->parts.emplace_back(glyphs.indices.begin() + glyphs.parts[part].firstIndex, glyphs.indices.begin() + end);
    // Each part has its own texture and so needs its own copy of the material. Setting _MainTex on
    // a shared one would change the parts already recorded.
    const auto material = text.material ? text.material->Copy() : std::make_shared<Material>();
    material->values.Set("_MainTex", glyphs.parts[part].texture);
    mCommandbuffer->DrawMesh(mesh, text.GetObject().WorldMatrix(), material, static_cast<int>(part));
  }
}

void SliderRenderer::Add(Model& model, std::shared_ptr<Material> material) {
  mCommandbuffer->DrawMesh(model.mesh, model.GetObject().WorldMatrix(), std::move(material));
}

void SliderRenderer::Attach() {
  // The canvas may have another camera by now. Removing first also keeps the list from being added
  // twice to the same one.
  if (m_attachedTo) m_attachedTo->RemoveCommands(DrawStage::Last, mCommandbuffer);
  m_attachedTo = canvas->camera;
  if (m_attachedTo) m_attachedTo->AddCommands(DrawStage::Last, mCommandbuffer);
}

void SliderRenderer::RemoveCommandBuffer() {
  mCommandbuffer->Clear();
  if (m_attachedTo) std::exchange(m_attachedTo, nullptr)->RemoveCommands(DrawStage::Last, mCommandbuffer);
}

// Both factors come from the screen's height over its width. At 1386 by 640 that is 0.462, so the
// vertical scale is multiplied by 0.462 / 0.581, about 0.795, and the vertical offset stays as it
// is. At 4:3 the factors are about 1.29 and 1.62. They apply to the present values, so a second
// call stretches the element again.
void SliderRenderer::Adapt(SceneObject& element) {
  constexpr float kBannerShape = static_cast<float>(kHeight) / kWidth, kReferenceShape = 640.f / 1386;
  const float shape = Screen::Size().y / Screen::Size().x;
  const Vec3 scale = element.LocalScale();
  element.SetLocalScale({scale.x, scale.y * shape / kBannerShape, 1});
  if (const Ref<RectTransform> frame = element.Get<RectTransform>()) {
    frame->SetOffset(frame->Offset() * Vec2(1, shape / kReferenceShape));
  } else {
    element.SetLocalPosition(element.LocalPosition() * Vec3(1, shape / kReferenceShape, 0));
  }
}

void SliderRenderer::Describe(Type<SliderRenderer>& type) {
  type.Base<Component>()
      .Field("canvas", &SliderRenderer::canvas)
      .Field("mBgTexture", &SliderRenderer::mBgTexture)
      .Method("SetBGTexture", &SliderRenderer::SetBGTexture)
      .Method("DrawPic", &SliderRenderer::DrawPic)
      .Method("GetRenderRT", &SliderRenderer::GetRenderRT)
      .Method("RemoveCommandBuffer", &SliderRenderer::RemoveCommandBuffer)
      .Method("SetHeadTexture", &SliderRenderer::SetHeadTexture)
      .Method("DoResolutionAdaptation", &SliderRenderer::DoResolutionAdaptation);
}

void CustomizeSliderRenderer::Describe(Type<CustomizeSliderRenderer>& type) {
  using Self = CustomizeSliderRenderer;
  type.Base<SliderRenderer>()
      .Method("SetDrawRt", [](Self& self, std::string name) { self.Begin(std::move(name)); })
      .Method("DrawText", [](Self& self, Graphic& text) { self.Add(text); })
      .Method("DrawSubMeshUI", [](Self&, Graphic&) {})  // DrawText has drawn the fallback fonts' glyphs too.
      .Method("DrawImage", [](Self& self, Model& model,
                              std::shared_ptr<Material> material) { self.Add(model, std::move(material)); })
      .Method("SetHeadTexture",
              [](Self&, Material* material, std::shared_ptr<Texture> texture) {
                if (material) material->values.Set("_MainTex", std::move(texture));
              })
      .Method("DoResolutionTextObj", [](Self&, Component& text) { Adapt(text.GetObject()); })
      .Method("DoResolutionImageObj", [](Self&, Model& model) { Adapt(model.GetObject()); });
}

void DragonTigerSliderRenderer::DrawPic() {
  if (!Begin("DragonTigerSliderRenderer")) return;
  Add(*nickNameText);
  Add(*winJQText);
  // The argument is not read; the call puts head's present texture into headMaterial before that
  // is drawn.
  SetHeadTexture(nullptr);
  Add(*headMaskMeshFilter, headMaskMaterial);
  Add(*headMeshFilter, headMaterial);
  Attach();
}

void DragonTigerSliderRenderer::SetHeadTexture(std::shared_ptr<Texture>) {
  if (headMaterial) headMaterial->values.Set("_MainTex", head->GetTexture());
}

void DragonTigerSliderRenderer::DoResolutionAdaptation() {
  Adapt(nickNameText->GetObject());
  Adapt(winJQText->GetObject());
  Adapt(headMaskMeshFilter->GetObject());
}

void DragonTigerSliderRenderer::Describe(Type<DragonTigerSliderRenderer>& type) {
  using Self = DragonTigerSliderRenderer;
  type.Base<SliderRenderer>()
      .Field("nickNameText", &Self::nickNameText)
      .Field("winJQText", &Self::winJQText)
      .Field("head", &Self::head)
      .Field("headMeshFilter", &Self::headMeshFilter)
      .Field("headMaterial", &Self::headMaterial)
      .Field("headMaskMeshFilter", &Self::headMaskMeshFilter)
      .Field("headMaskMaterial", &Self::headMaskMaterial);
}

}  // namespace media
