/*
 * Fills the reward pop-up and takes it down again by timer. OnCreate adapts the copied template
 * once and registers the timer callback; ShowAni sets the title, the amount and the timer, and
 * Finish hides the panel before it reports back. One callback is held at a time, so a new ShowAni
 * replaces the earlier one without calling it.
 */
#include "games/shared/panels/ani_get_award.h"

#include "framework/common/common_method.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/timing/common_extensions.h"
#include "games/shared/sound_manage.h"

namespace games::shared {
namespace {

constexpr int kHideTimer = 1;
constexpr float kShownSeconds = 3;
constexpr int kShortMoney = 2;
/// The amount takes the place of the claim button that a template may have.
constexpr Vec3 kAmountShift{0, -40, 0};

/// Null for an award without one.
const char* TitleSprite(BLD_AniGetAward::AwardType type) {
  switch (type) {
    case BLD_AniGetAward::AwardType::LEVEL_UP:
      return "bld_reward_title_L";
    case BLD_AniGetAward::AwardType::GET_RELIEF:
      return "bld_reward_title_jjj";
    default:
      return nullptr;
  }
}

}  // namespace

void BLD_AniGetAward::OnCreate() {
  UISpriteAtlas::AddSpriteAtlas(AssetUtil::GetAsset<SpriteAtlas>("bld_spralt_reward"));
  m_imgTitleBg = At("reward_bg");
  m_imgTitleWord = At<Image>("reward_bg/reward_title");
  m_textMoney = At<Text>("reward_num");
  m_textMoney->GetObject().SetLocalPosition(m_textMoney->GetObject().LocalPosition() + kAmountShift);
  // Either part may be absent from the template, hence Find with a check.
  for (const char* unused : {"reward_btn", "reward_icon/eff/eff_glow_02"}) {
    if (const Ref<SceneObject> part = Find(unused)) part->Destroy();
  }
  CommonExtensions::InitTimer_CallBack(&GetObject(), this, [this](int, int) { Finish(); });
  Hide();
}

void BLD_AniGetAward::ShowAni(AwardType awardType, int64_t liMoney, CallBack_AniGetAwardOK callback_ani_ok) {
  Hide();  // So that its animation starts again.
  GetObject().SetActive(true);
  m_callBack_ani_OK = std::move(callback_ani_ok);

  const char* title = TitleSprite(awardType);
  if (title) CommonMethod::ChangeSpriteFromAssets(m_imgTitleWord, title);
  // Without a title the word image keeps its old sprite, but it is a child of this background and
  // disappears with it.
  m_imgTitleBg->SetActive(title != nullptr);
  m_textMoney->SetText(CommonMethod::MoneyString(liMoney, kShortMoney));
  CommonExtensions::SetTimer(&GetObject(), kHideTimer, kShownSeconds, 1);
  BLD_SoundManage::PlayEffectSound("sound_get_award");
}

void BLD_AniGetAward::Finish() {
  Hide();
  // Hidden and emptied first, so the callback may call ShowAni again: the new panel stays visible
  // and its callback is kept.
  if (const auto callback = std::exchange(m_callBack_ani_OK, nullptr)) callback();
}

void BLD_AniGetAward::Describe(Type<BLD_AniGetAward>& type) {
  type.Base<Component>().Method("ShowAni", &BLD_AniGetAward::ShowAni).Method("Hide", &BLD_AniGetAward::Hide);
}

}  // namespace games::shared
