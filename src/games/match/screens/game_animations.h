// The layer of banners, effects and awards above the table.
#pragma once

#include "games/match/screens/banners.h"
#include "games/shared/panels/ani_get_award.h"

namespace games::match {

/// Goes on an empty object, and fills that from the scene's assets.
class GameAnimations : public Component {
 public:
  void ShowAniGameStart(bool selfFirst) { m_aniGameStart->ShowAniGameStart(selfFirst); }
  /// `callback` runs after those seconds, unless this layer has been hidden by then.
  void ShowAniTip(const std::string& text, float seconds, const std::string& name = {},
                  std::function<void()> callback = nullptr);
  /// A tip of that name is up.
  bool IsShowingAni(const std::string& name) const { return m_aniTip->IsShowTip() && m_aniTip->AniName() == name; }
  void ShowLevelUpAni(int64_t money);
  void ShowGetRelief(int64_t money, std::function<void()> callback);
  /// An award plays on.
  void ClearAllAni();
  /// While one of these panels is up, all of this layer goes on beneath it unseen and untouched, so that no notice
  /// lies over the panel's text.
  void HideBeneath(std::vector<Ref<SceneObject>> panels) { m_covers = std::move(panels); }

  static void Describe(Type<GameAnimations>& type);

 protected:
  /// The game's own, by AddEffect. They lie beneath the banners.
  virtual void AddEffects() {}

  template <std::derived_from<TimedEffect> T>
  Ref<T> AddEffect(const std::string& key, std::string name) {
    const Ref<T> effect = CopyLoaded(key, std::move(name), GetObject())->Add<T>();
    m_effects.push_back(effect);
    return effect;
  }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  std::vector<Ref<TimedEffect>> m_effects;
  std::vector<Ref<SceneObject>> m_covers;
  Ref<GraphicGroup> m_group;
  Ref<TipBanner> m_aniGameStart;
  Ref<TipBanner> m_aniTip;
  Ref<shared::BLD_AniGetAward> m_aniGetAward;
};

}  // namespace games::match
