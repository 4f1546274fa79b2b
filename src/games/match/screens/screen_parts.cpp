/*
 * Puts engine controls, tweens, sounds and loaded assets behind short calls for the screens.
 * OwnSound works by switching its source on and off, OnBackClick builds on OnClick, and CopyLoaded
 * clones templates that have to be loaded beforehand.
 */
#include "games/match/screens/screen_parts.h"

#include "engine/anim/tween.h"
#include "engine/canvas/controls/control.h"
#include "framework/common/common_method.h"
#include "framework/panels/node_screen_adapter.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/sound_factory.h"
#include "framework/resources/ui_sprite_atlas.h"

namespace games::match {

void PlayerFace::Show(const PlayerData& player) const {
  m_textName->SetText(CommonMethod::GetHideNickName(player.szNickName));
  m_headIcon->SetHeadIconInfo(player.iUserID, player.szShowUrl);
}

OwnSound::OwnSound(SceneObject& object, bool loop) : m_source(object.Add<SoundSource>()) {
  // Off before playOnEnable is set, so that a new source stays silent until Play.
  Stop();
  m_source->playOnEnable = true;
  m_source->loop = loop;
}

void OwnSound::Play(const std::string& clip) const {
  Stop();
  m_source->SetSound(AssetUtil::GetAsset<Sound>(clip));
  // Enabling starts the clip, and the Stop above makes that a fresh start. Here a true result lets
  // the sound play, whatever the getter's name suggests.
  m_source->SetEnabled(SoundFactory::GetInstance()->GetEffectSoundOff());
}

void Pop(Ref<SceneObject> object) {
  // Ends a pop still under way, so that two do not fight over the scale. The new one takes 0.15 +
  // 0.12 + 0.1 = 0.37 seconds and ends at scale 1.
  Tween::KillOn(object);
  object->SetLocalScale(Vec3(0.7f));
  Tween::Sequence(object)
      .Then(Tween::Scale(object, 1.1f, 0.15f))
      .Then(Tween::Scale(object, 0.95f, 0.12f))
      .Then(Tween::Scale(object, 1, 0.1f));
}

void OnClick(Ref<SceneObject> object, Owner owner, std::function<void()> action) {
  object->GetOrAdd<Button>()->Clicked.Add(std::move(owner), std::move(action));
}

void OnBackClick(Ref<SceneObject> object, Owner owner, std::function<void()> action) {
  OnClick(object, std::move(owner), std::move(action));
  NodeScreenAdapter::SetAdapterInfo(object, NodeScreenAdapter::DIR::LEFT, 0.6f);
}

void RegisterBadges() { UISpriteAtlas::AddSpriteAtlas(AssetUtil::GetAsset<SpriteAtlas>("8ball_Combo_ui_res")); }

Ref<SceneObject> CopyLoaded(const std::string& key, std::string name, SceneObject& parent) {
  const Ref<SceneObject> copy = AssetsHelper::Get<SceneObject>(key)->Clone(&parent);
  copy->SetName(std::move(name));
  return copy;
}

}  // namespace games::match
