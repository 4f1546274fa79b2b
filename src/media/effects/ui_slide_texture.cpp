/*
 * Moves a border across an image to reveal a new texture. SetSlideTexture puts the texture in the
 * incoming slot, which inverseDir selects, and BeginSlide starts the Slide coroutine, which ends
 * by handing it to the current slot.
 */
#include "media/effects/ui_slide_texture.h"

namespace media {

void UISlideTexture::OnCreate() {
  mImg = At<TextureImage>(".");
  // The image gets a material of its own, since Show writes into it and would otherwise change
  // whatever shares it.
  mImg->material = mImg->material ? mImg->material->Copy() : std::make_shared<Material>();
}

void UISlideTexture::SetSlideTexture(std::shared_ptr<Texture> texture) {
  (inverseDir ? mRTex : mLTex) = std::move(texture);
  BeginSlide();
}

void UISlideTexture::BeginSlide() {
  mUpdateCo.Stop();
  // A script that is told of the slide may start another before this call returns.
  engine::StartRoutine(this, Slide(inverseDir), [this](const Job& job) { mUpdateCo = job; });
}

Routine UISlideTexture::Slide(bool reverse) {
  // These refer to the members themselves, so the hand-over at the end changes what Show reads.
  std::shared_ptr<Texture>& incoming = reverse ? mRTex : mLTex;
  std::shared_ptr<Texture>& current = reverse ? mLTex : mRTex;
  if (!incoming) co_return;
  if (current) {
    Show(reverse ? 1 : 0);
    if (!reverse) Tell("OnChangeStart");
    // With mInterval 5, an elapsed time of 1 puts the border at 0.2, or at 0.8 in reverse. An
    // interval of zero skips the loop.
    for (float elapsed = Clock::Delta(); elapsed < mInterval; elapsed += Clock::Delta()) {
      Show(reverse ? 1 - elapsed / mInterval : elapsed / mInterval);
      co_await NextFrame();
    }
  }
  // The texture changes slots as the border jumps back, so the picture stays the same.
  current = std::exchange(incoming, nullptr);
  Show(reverse ? 1 : 0);
  Tell("OnChangeFinish");
}

void UISlideTexture::Show(float border) {
  ShaderValues& values = mImg->material->values;
  values.Set("_Border", border);
  values.Set("_CurTex", mRTex);
  values.Set("_SlideTex", mLTex);
  mImg->SetTexture(mRTex ? mRTex : mLTex);  // An image without one is not drawn.
}

void UISlideTexture::Tell(const char* function) {
  if (luaBehaviour) luaBehaviour->CallLuaFun(function);
}

void UISlideTexture::Describe(Type<UISlideTexture>& type) {
  type.Base<Component>()
      .Field("inverseDir", &UISlideTexture::inverseDir)
      .Field("luaBehaviour", &UISlideTexture::luaBehaviour)
      .Field("mInterval", &UISlideTexture::mInterval)
      .Field("mRTex", &UISlideTexture::mRTex)
      .Field("mLTex", &UISlideTexture::mLTex)
      .Method("SetSlideTexture", &UISlideTexture::SetSlideTexture)
      .Method("SetSlideInterval", &UISlideTexture::SetSlideInterval);
}

}  // namespace media
