/*
 * Fills the layer with copies of loaded assets and passes requests on to the banner or award that
 * shows them. Effects made by AddEffect are gathered in m_effects, which ClearAllAni goes through;
 * the award is made apart from them. OnLateUpdate makes the whole layer visible or not, according
 * to the panels in m_covers.
 */
#include "games/match/screens/game_animations.h"

namespace games::match {
namespace {

using AwardType = shared::BLD_AniGetAward::AwardType;

// Both parameters are taken by value, so the coroutine still owns the callback after ShowAniTip
// has returned.
Routine CallLater(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

void GameAnimations::OnCreate() {
  m_group = GetObject().GetOrAdd<GraphicGroup>();
  RegisterBadges();
  // Has to come before the banners are added, as that order puts the game's own effects beneath
  // them.
  AddEffects();
  m_aniGameStart = AddEffect<TipBanner>("8ball_Tips", "AniGameStart");
  m_aniTip = AddEffect<TipBanner>("8ball_Tips", "AniTip");
  m_aniGetAward = CopyLoaded("bld_prfb_reward", "AniGetAward", GetObject())->Add<shared::BLD_AniGetAward>();
}

void GameAnimations::ShowAniTip(const std::string& text, float seconds, const std::string& name,
                                std::function<void()> callback) {
  m_aniTip->ShowAniTip(text, seconds, name);
  if (callback) StartRoutine(CallLater(seconds, std::move(callback)));
}

void GameAnimations::ShowLevelUpAni(int64_t money) { m_aniGetAward->ShowAni(AwardType::LEVEL_UP, money); }

void GameAnimations::ShowGetRelief(int64_t money, std::function<void()> callback) {
  m_aniGetAward->ShowAni(AwardType::GET_RELIEF, money, std::move(callback));
}

void GameAnimations::ClearAllAni() {
  for (const Ref<TimedEffect>& effect : m_effects) effect->Hide();
}

void GameAnimations::OnLateUpdate() {
  const bool covered =
      std::ranges::any_of(m_covers, [](const Ref<SceneObject>& panel) { return panel && panel->IsActive(); });
  // Alpha rather than SetActive, because an inactive layer would stop the countdowns and drop
  // waiting callbacks. With no panels set, the layer stays visible.
  m_group->alpha = covered ? 0.f : 1.f;
  m_group->touchable = !covered;
}

void GameAnimations::Describe(Type<GameAnimations>& type) {
  type.Base<Component>()
      .Method("ShowAniGameStart", &GameAnimations::ShowAniGameStart)
      .Method("IsShowingAni", &GameAnimations::IsShowingAni)
      .Method("ShowLevelUpAni", &GameAnimations::ShowLevelUpAni)
      .Method("ClearAllAni", &GameAnimations::ClearAllAni);
}

}  // namespace games::match
