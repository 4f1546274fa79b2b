// The settings panel: music, sound, vibration and the sensitivity of aiming.
#pragma once

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/image.h"
#include "games/prelude.h"

namespace games::shared {

/// Goes on the template "8ball_set_Layer", and hides that.
class BLD_SetLayer : public Component {
 public:
  /// A float preference, 1 by default.
  static constexpr const char* SAVE_KEY_SENSITIVITAS = "bld_set_sensitivitas";

  void Show();
  void Hide() { GetObject().SetActive(false); }
  /// Takes effect at once. It is written to disk within half a second, or when the panel closes.
  void SetSensitivitas(float fValue);
  void SaveSensitivitas();

  static void Describe(Type<BLD_SetLayer>& type);

 private:
  struct Switch {
    void Fill(bool on) const;
    void Draw() const;

    Ref<Toggle> toggle;
    Ref<Image> background;
    Ref<SceneObject> knob;
    float onX = 0, offX = 0;  ///< Of the knob.
  };

  void OnCreate() override;
  void OnDisable() override { SaveSensitivitas(); }
  Switch BindSwitch(std::string_view name, float onX, float offX, void (*apply)(bool on));

  Switch m_togMusic, m_togSound, m_togVibrate;
  Ref<Slider> m_SensitivitasSlider;
  bool m_bSensitivitasDirty = false;
};

}  // namespace games::shared
