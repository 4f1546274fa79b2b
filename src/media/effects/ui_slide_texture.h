// Slides a new texture over the one that an image shows.
#pragma once

#include "engine/canvas/image.h"
#include "lua/behaviours/lua_behaviour.h"
#include "media/prelude.h"

namespace media {

/// The image's material shows "_SlideTex" to the left of "_Border", and "_CurTex" to its right.
class UISlideTexture : public Component {
 public:
  /// The first one shows at once. A slide that is under way is abandoned.
  void SetSlideTexture(std::shared_ptr<Texture> texture);
  void SetSlideInterval(float seconds) { mInterval = seconds; }

  static void Describe(Type<UISlideTexture>& type);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { BeginSlide(); }
  void BeginSlide();
  Routine Slide(bool reverse);
  void Show(float border);
  void Tell(const char* function);

  bool inverseDir = false;              ///< The new texture comes from the right.
  Ref<lua::LuaBehaviour> luaBehaviour;  ///< Hears "OnChangeStart", of forward slides only, and "OnChangeFinish".
  float mInterval = 5;
  Ref<TextureImage> mImg;
  std::shared_ptr<Texture> mRTex, mLTex;
  Job mUpdateCo;
};

}  // namespace media
