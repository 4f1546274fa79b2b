/*
 * Connects three switches and a slider to the player's settings. BindSwitch wires a toggle so that
 * a change first redraws it and then applies the choice. Show fills the controls quietly from the
 * current settings, so that opening the panel applies nothing. Slider moves reach the preferences
 * at once, but a half-second timer does the saving.
 */
#include "games/shared/panels/set_layer.h"

#include "engine/io/preferences.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/sound_factory.h"
#include "framework/timing/common_extensions.h"
#include "games/shared/sound_manage.h"
#include "net/transport/receivers.h"

namespace games::shared {
namespace {

constexpr int kSaveTimer = 1;
constexpr float kSaveInterval = 0.5f;

void SwitchMusic(bool on) {
  BLD_SoundManage::PlayBtnSound();
  BLD_SoundManage::SetMusicOn(on, true);
  InsideMsgUtil::SendInsideMsg("bld_music_switch_on_off", on);
}

void SwitchSound(bool on) {
  if (on) BLD_SoundManage::PlayBtnSound();
  BLD_SoundManage::SetSoundOn(on, true);
}

void SwitchVibration(bool on) {
  BLD_SoundManage::PlayBtnSound();
  BLD_SoundManage::SetShakeOn(on, true);
}

}  // namespace

void BLD_SetLayer::Switch::Fill(bool on) const {
  // The quiet change does not run the handler that redraws, so Draw is called by hand.
  toggle->SetOnQuietly(on);
  Draw();
}

void BLD_SetLayer::Switch::Draw() const {
  const bool on = toggle->IsOn();
  const auto picture = AssetUtil::GetAsset<Sprite>(AssetUtil::kSceneAssets, on ? "8ball_set_on" : "8ball_set_off");
  // If the sprite is missing the old background stays, and the knob still moves.
  if (picture) background->SetSprite(picture);
  Vec3 place = knob->LocalPosition();
  place.x = on ? onX : offX;
  knob->SetLocalPosition(place);
}

// The name leads to all three parts: "Music" gives "ToggleMusic" and, beneath it, "Btn_Music_bg"
// and "Btn_Music". The two x values are where the knob rests when on and off.
BLD_SetLayer::Switch BLD_SetLayer::BindSwitch(std::string_view name, float onX, float offX, void (*apply)(bool)) {
  const Ref<SceneObject> object = At(fmt::format("content_node/Toggle{}", name));
  const Switch control{object->At<Toggle>("."), object->At<Image>(fmt::format("Btn_{}_bg", name)),
                       object->At(fmt::format("Btn_{}", name)), onX, offX};
  // The handler owns a copy of the control, as the local one is gone when a change arrives.
  control.toggle->Changed.Add(this, [control, apply](bool on) {
    control.Draw();
    apply(on);
  });
  // The knob is a button of its own, so a click on it flips the toggle; drawing and applying are
  // left to the handler above.
  control.knob->At<Button>(".")->Clicked.Add(this, [toggle = control.toggle] { toggle->SetOn(!toggle->IsOn()); });
  return control;
}

void BLD_SetLayer::OnCreate() {
  At<Button>("content_node/btn_close")->Clicked.Add(this, [this] {
    BLD_SoundManage::PlayBtnSound();
    Hide();
  });
  m_togMusic = BindSwitch("Music", 45, -50, SwitchMusic);
  m_togSound = BindSwitch("Sound", 85, -12.2f, SwitchSound);
  m_togVibrate = BindSwitch("Shake", 80.7f, -17.2f, SwitchVibration);
  m_SensitivitasSlider = At<Slider>("content_node/Sensitivity/Slider");
  m_SensitivitasSlider->Changed.Add(this, [this](float value) { SetSensitivitas(value); });
  CommonExtensions::InitTimer_CallBack(&GetObject(), this, [this](int, int) { SaveSensitivitas(); });
  Hide();
}

void BLD_SetLayer::Show() {
  BLD_SoundManage::PlayEffectSound("sound_8ball_settings");
  GetObject().SetActive(true);
  m_bSensitivitasDirty = false;

  const Ref<SoundFactory> sounds = SoundFactory::GetInstance();
  // Despite their names, both results are taken as the on state.
  m_togMusic.Fill(sounds->GetBackGroundMusicOff());
  m_togSound.Fill(sounds->GetEffectSoundOff());
  m_togVibrate.Fill(BLD_SoundManage::GetShakeOn());
  // Until a value has been stored the slider stands at 1.
  m_SensitivitasSlider->SetValueQuietly(Preferences::GetFloat(SAVE_KEY_SENSITIVITAS, 1));
  CommonExtensions::SetTimer(&GetObject(), kSaveTimer, kSaveInterval);
}

void BLD_SetLayer::SetSensitivitas(float fValue) {
  Preferences::SetFloat(SAVE_KEY_SENSITIVITAS, fValue);
  // Dragging can change the value many times in a row; the flag gathers those changes into one
  // save.
  m_bSensitivitasDirty = true;
}

void BLD_SetLayer::SaveSensitivitas() {
  // Clears the flag as it reads it, so a tick without a new change saves nothing.
  if (std::exchange(m_bSensitivitasDirty, false)) Preferences::Save();
}

void BLD_SetLayer::Describe(Type<BLD_SetLayer>& type) {
  type.Base<Component>()
      .Method("Show", &BLD_SetLayer::Show)
      .Method("Hide", &BLD_SetLayer::Hide)
      .Method("SetSensitivitas", &BLD_SetLayer::SetSensitivitas)
      .Method("SaveSensitivitas", &BLD_SetLayer::SaveSensitivitas);
}

}  // namespace games::shared
