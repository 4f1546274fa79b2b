// Components that change how one drawable looks, and leave its shared materials alone.
#pragma once

#include "engine/pictures/sprite.h"
#include "engine/render/world/drawable.h"
#include "media/prelude.h"

namespace media {

class RenderMatProperty;

/// Writes its own values, and those of the property components beside it, into the drawable's overrides.
class RenderSetMatProperty : public Component {
 public:
  // Each of these applies everything. Null is ignored.
  void SetSprite(std::shared_ptr<Sprite> sprite);
  void SetTexture(std::shared_ptr<Texture> texture);
  /// Transparent black means no colour of its own.
  void SetColor(Color color);
  void SetAlpha(float alpha);
  void RefreshProperty();

  /// Its own values.
  virtual ShaderValues GetBlock() const;
  void AddOnSetBlock(Ref<RenderMatProperty> property) { mMatProperties.push_back(property); }
  void RemoveOnSetBlock(Ref<RenderMatProperty> property) { std::erase(mMatProperties, property); }

  static void Describe(Type<RenderSetMatProperty>& type);

 private:
  void OnFirstFrame() override { RefreshProperty(); }

  Ref<Drawable> mRenderer;  ///< By default the one on its object.
  Color mColor = kTransparent;
  std::shared_ptr<Sprite> mSprite;
  std::shared_ptr<Texture> mTex;  ///< Comes before the sprite.
  int mMatIndex = 0;
  std::vector<int> mMatIndices;  ///< In place of mMatIndex, but only beside a property component.
  float mAlpha = 1;
  bool mUseAlpha = false;
  std::vector<Ref<RenderMatProperty>> mMatProperties;
};

/// Adds values to one material slot. Of several on one slot, the later one wins.
class RenderMatProperty : public Component {
 public:
  int GetMatIndex() const { return mOverrideMatIndex; }
  void SetMatIndex(int index) { mOverrideMatIndex = index; }
  void Refresh();
  virtual void OnSetProperty(ShaderValues& /*values*/) {}

  static void Describe(Type<RenderMatProperty>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<RenderSetMatProperty> mSetMatProperty;
  int mOverrideMatIndex = 0;
};

class RenderSetMatDarken : public RenderMatProperty {
 public:
  void SetDarken(float darken);
  void OnSetProperty(ShaderValues& values) override { values.Set("_Darken", 1 - mDarken); }

  static void Describe(Type<RenderSetMatDarken>& type);

 private:
  float mDarken = 0;
};

class RenderSetMatHighLight : public RenderMatProperty {
 public:
  void SetHighLightPropties(float offset, bool forward);
  void OnSetProperty(ShaderValues& values) override;

  static void Describe(Type<RenderSetMatHighLight>& type);

 private:
  float mHightOffsetV = 0;
  bool mForward = true;
};

class RenderSetMatOffset : public RenderMatProperty {
 public:
  /// The scale in x and y, and then the offset.
  void SetOffsetTile(Vec4 st);
  void OnSetProperty(ShaderValues& values) override { values.Set("_MainTex_ST", mMainTexST); }

  static void Describe(Type<RenderSetMatOffset>& type);

 private:
  Vec4 mMainTexST{1, 1, 0, 0};
};

class RenderSetMatTexture : public RenderMatProperty {
 public:
  /// The name that is first written to stays; a blank one is "_MainTex".
  void SetTexture(std::shared_ptr<Texture> texture, const std::optional<std::string>& name = {});
  void OnSetProperty(ShaderValues& values) override;

  static void Describe(Type<RenderSetMatTexture>& type);

 private:
  std::shared_ptr<Texture> mTex;
  std::string mTextName;
  std::string mId;  ///< The name in use.
};

/// Gives every material colour beneath it the alpha of a field that a clip or a script moves.
class RendererColorChange : public Component {
 public:
  void ReLoadRendererList();

  float alpha = 1;
  bool isClear = false;  ///< Suspends it.

  static void Describe(Type<RendererColorChange>& type);

 private:
  void OnFirstFrame() override { mRendererList = GetObject().GetAllInChildren<Drawable>(false); }
  void OnUpdate() override;
  void Fade(Drawable& renderer) const;

  float mAlphaTemp = 0;  ///< The last that was applied.
  std::vector<Ref<Drawable>> mRendererList;
  std::string mColorPropName = "_Color";
};

void RegisterMatPropertyTypes();

}  // namespace media
