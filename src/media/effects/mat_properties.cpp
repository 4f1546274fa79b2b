/*
 * Builds shader values per material slot and writes them into a drawable's overrides, so that the
 * shared materials stay as they are. RenderSetMatProperty is the hub: its setters store a value
 * and then rebuild everything through RefreshProperty. The RenderMatProperty components beside it
 * enlist in OnCreate, and their setters reach the drawable only by asking the hub to refresh,
 * which calls their OnSetProperty. RendererColorChange works apart from the hub: it watches its
 * alpha each update and writes to the drawables it has collected.
 */
#include "media/effects/mat_properties.h"

#include "engine/core/text/strings.h"

namespace media {

using Hub = RenderSetMatProperty;

void Hub::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  mSprite = std::move(sprite);
  RefreshProperty();
}

void Hub::SetTexture(std::shared_ptr<Texture> texture) {
  if (!texture) return;
  mTex = std::move(texture);
  RefreshProperty();
}

void Hub::SetColor(Color color) {
  mColor = color;
  RefreshProperty();
}

// The first call raises mUseAlpha for good as far as the setters go, so "_Alpha" is written from
// then on, even at 1. An alpha of 1.5 is stored as 1.
void Hub::SetAlpha(float alpha) {
  mAlpha = Clamp01(alpha);
  mUseAlpha = true;
  RefreshProperty();
}

ShaderValues Hub::GetBlock() const {
  ShaderValues values;
  if (mColor != kTransparent) values.Set("_Color", mColor);
  // The condition reads as (mTex || !mSprite) ? mTex : mSprite->texture. With neither set it
  // yields null, and "_MainTex" is left to the material.
  if (const auto texture = mTex || !mSprite ? mTex : mSprite->texture) values.Set("_MainTex", texture);
  if (mUseAlpha) values.Set("_Alpha", mAlpha);
  return values;
}

// Without a drawable nothing is written, but the stored values remain and a later refresh applies
// them.
void Hub::RefreshProperty() {
  if (!mRenderer) mRenderer = Get<Drawable>();
  if (!mRenderer) return;
  // Values are gathered per slot first, so that components sharing a slot add to one set and the
  // slot is assigned once. With mMatIndices {1, 2} and one component on slot 3, slots 1 and 2 get
  // the hub's values and slot 3 only the component's.
  std::map<int, ShaderValues> blocks;
  for (const int slot : mMatProperties.empty() || mMatIndices.empty() ? std::vector{mMatIndex} : mMatIndices)
    blocks[slot] = GetBlock();
  for (const Ref<RenderMatProperty>& property : mMatProperties) {
    // This runs after GetBlock, so a component's value replaces the hub's of the same name.
    // Indexing the map creates an empty set for a slot that the hub does not fill.
    if (property) property->OnSetProperty(blocks[property->GetMatIndex()]);
  }
  for (auto& [slot, values] : blocks) {
    // A negative index keeps its values off the drawable. The assignment replaces the slot's whole
    // set, so a value that is no longer produced disappears from it.
    if (slot >= 0) mRenderer->Overrides(slot) = std::move(values);
  }
}

// The fields are bound as bare members, not through the setters: writing mAlpha that way neither
// clamps it nor raises mUseAlpha, and shows only after RefreshProperty.
void Hub::Describe(Type<Hub>& type) {
  type.Base<Component>()
      .Field("mRenderer", &Hub::mRenderer)
      .Field("mColor", &Hub::mColor)
      .Field("mSprite", &Hub::mSprite)
      .Field("mTex", &Hub::mTex)
      .Field("mMatIndex", &Hub::mMatIndex)
      .Field("mMatIndices", &Hub::mMatIndices)
      .Field("mAlpha", &Hub::mAlpha)
      .Field("mUseAlpha", &Hub::mUseAlpha)
      .Method("SetSprite", &Hub::SetSprite)
      .Method("SetTexture", &Hub::SetTexture)
      .Method("SetColor", &Hub::SetColor)
      .Method("SetAlpha", &Hub::SetAlpha)
      .Method("GetBlock",
              [](Hub& hub) {
                auto block = std::make_shared<Material>();  // The only bearer of shader values that scripts know.
                block->values = hub.GetBlock();
                return block;
              })
      .Method("AddOnSetBlock", &Hub::AddOnSetBlock)
      .Method("RemoveOnSetBlock", &Hub::RemoveOnSetBlock)
      .Method("RefreshProperty", &Hub::RefreshProperty);
}

// The order in which components enlist is the order in which the hub calls them, and so decides
// which wins on a shared slot. Without a hub the component only stores its values.
void RenderMatProperty::OnCreate() {
  mSetMatProperty = Get<Hub>();
  if (mSetMatProperty) mSetMatProperty->AddOnSetBlock(this);
}

// Leaving does not refresh, so what the component last wrote stays on the drawable at least until
// the hub's next refresh.
void RenderMatProperty::OnDestroy() {
  if (mSetMatProperty) mSetMatProperty->RemoveOnSetBlock(this);
}

// SetMatIndex does not come through here; a new slot takes effect with the next refresh.
void RenderMatProperty::Refresh() {
  if (mSetMatProperty) mSetMatProperty->RefreshProperty();
}

void RenderMatProperty::Describe(Type<RenderMatProperty>& type) {
  type.Base<Component>()
      .Field("mOverrideMatIndex", &RenderMatProperty::mOverrideMatIndex)
      .Method("GetMatIndex", &RenderMatProperty::GetMatIndex)
      .Method("SetMatIndex", &RenderMatProperty::SetMatIndex)
      .Method("Refresh", &RenderMatProperty::Refresh);
}

// The shader gets the complement: a darken of 0.3 is written as "_Darken" 0.7. Clamping keeps that
// within 0 to 1.
void RenderSetMatDarken::SetDarken(float darken) {
  mDarken = Clamp01(darken);
  Refresh();
}

void RenderSetMatDarken::Describe(Type<RenderSetMatDarken>& type) {
  type.Base<RenderMatProperty>()
      .Field("mDarken", &RenderSetMatDarken::mDarken)
      .Method("SetDarken", &RenderSetMatDarken::SetDarken);
}

void RenderSetMatHighLight::SetHighLightPropties(float offset, bool forward) {
  mHightOffsetV = offset;
  mForward = forward;
  Refresh();
}

void RenderSetMatHighLight::OnSetProperty(ShaderValues& values) {
  values.Set("_HighLightLenV", mHightOffsetV);
  values.Set("_HighLightDir", mForward ? 0.f : 1.f);
}

void RenderSetMatHighLight::Describe(Type<RenderSetMatHighLight>& type) {
  using Self = RenderSetMatHighLight;
  type.Base<RenderMatProperty>()
      .Field("mHightOffsetV", &Self::mHightOffsetV)
      .Field("mForward", &Self::mForward)
      .Property("HightOffsetV", &Self::mHightOffsetV)
      .Property("Forward", &Self::mForward)
      .Method("SetHighLightPropties", &Self::SetHighLightPropties);
}

void RenderSetMatOffset::SetOffsetTile(Vec4 st) {
  mMainTexST = st;
  Refresh();
}

void RenderSetMatOffset::Describe(Type<RenderSetMatOffset>& type) {
  type.Base<RenderMatProperty>()
      .Field("mMainTexST", &RenderSetMatOffset::mMainTexST)
      .Method("SetOffsetTile", &RenderSetMatOffset::SetOffsetTile);
}

void RenderSetMatTexture::SetTexture(std::shared_ptr<Texture> texture, const std::optional<std::string>& name) {
  if (!texture) return;
  mTex = std::move(texture);
  // Leaving out the name clears mTextName, so if nothing has been written yet, the texture goes to
  // "_MainTex".
  mTextName = name.value_or("");
  Refresh();
}

void RenderSetMatTexture::OnSetProperty(ShaderValues& values) {
  if (!mTex) return;
  // Runs once, at the first write with a texture. A name given later still lands in mTextName, but
  // mId goes on deciding where the texture goes.
  if (mId.empty()) mId = mTextName = IsBlank(mTextName) ? "_MainTex" : mTextName;
  values.Set(mId, mTex);
}

void RenderSetMatTexture::Describe(Type<RenderSetMatTexture>& type) {
  type.Base<RenderMatProperty>()
      .Field("mTex", &RenderSetMatTexture::mTex)
      .Field("mTextName", &RenderSetMatTexture::mTextName)
      .Method("SetTexture", &RenderSetMatTexture::SetTexture, {nullptr});
}

// The list is otherwise taken only on the first frame, so drawables added beneath later need this
// call. It leaves mAlphaTemp alone: they get the alpha when it next changes.
void RendererColorChange::ReLoadRendererList() {
  Log::Info("重新加载RendererList");
  OnFirstFrame();
  Log::Info("重新加载RendererList完毕");
}

void RendererColorChange::OnUpdate() {
  constexpr float kLeastChange = 1e-6f;
  // The comparison is with the last applied alpha, not the last frame's, so tiny steps add up:
  // three of 4e-7 make 1.2e-6 and are applied. A change made while isClear is set waits, and is
  // applied once it is unset.
  if (isClear || std::abs(alpha - mAlphaTemp) < kLeastChange) return;
  for (const Ref<Drawable>& renderer : mRendererList) {
    if (renderer) Fade(*renderer);
  }
  mAlphaTemp = alpha;
}

void RendererColorChange::Fade(Drawable& renderer) const {
  for (int slot = 0; slot < std::ssize(renderer.materials); ++slot) {
    const std::shared_ptr<Material>& material = renderer.materials[slot];
    // Every shader has "_Color", white unless its material says otherwise.
    if (!material || (mColorPropName != "_Color" && !material->values.Has(mColorPropName))) continue;
    ShaderValues faded;
    // The colour is read from the material, not from the overrides, so successive fades do not
    // compound.
    faded.Set(mColorPropName, material->values.GetColor(mColorPropName).WithAlpha(alpha));
    // This replaces the slot's whole set, including anything that a RenderSetMatProperty wrote
    // there.
    renderer.Overrides(slot) = std::move(faded);
  }
}

void RendererColorChange::Describe(Type<RendererColorChange>& type) {
  type.Base<Component>()
      .Field("alpha", &RendererColorChange::alpha)
      .Field("isClear", &RendererColorChange::isClear)
      .Field("mColorPropName", &RendererColorChange::mColorPropName)
      .Method("ReLoadRendererList", &RendererColorChange::ReLoadRendererList);
}

void RegisterMatPropertyTypes() {
  Register<RenderSetMatProperty>("RenderSetMatProperty");
  Register<RenderMatProperty>("RenderMatProperty");
  Register<RenderSetMatDarken>("RenderSetMatDarken");
  Register<RenderSetMatHighLight>("RenderSetMatHighLight");
  Register<RenderSetMatOffset>("RenderSetMatOffset");
  Register<RenderSetMatTexture>("RenderSetMatTexture");
  Register<RendererColorChange>("RendererColorChange");
}

}  // namespace media
