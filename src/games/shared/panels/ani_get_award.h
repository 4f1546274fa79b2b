// The pop-up that announces relief money or the reward for a new level.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "games/prelude.h"

namespace games::shared {

/// Goes on a copy of "bld_prfb_reward", and hides that.
class BLD_AniGetAward : public Component {
 public:
  enum class AwardType { DEFAULT, LEVEL_UP, GET_RELIEF };
  using CallBack_AniGetAwardOK = std::function<void()>;

  /// Hides itself after 3 s and then calls back, unless it was hidden or shown again before.
  void ShowAni(AwardType awardType, int64_t liMoney, CallBack_AniGetAwardOK callback_ani_ok = nullptr);
  void Hide() { GetObject().SetActive(false); }

  static void Describe(Type<BLD_AniGetAward>& type);

 private:
  void OnCreate() override;
  void Finish();

  Ref<SceneObject> m_imgTitleBg;
  Ref<Image> m_imgTitleWord;
  Ref<Text> m_textMoney;
  CallBack_AniGetAwardOK m_callBack_ani_OK;
};

}  // namespace games::shared
