// A splash picture that stays for a least time, "Prefabs/SplashPanel".
#pragma once

#include "engine/canvas/image.h"
#include "framework/prelude.h"

namespace framework {

class SplashPanel : public Component {
 public:
  static Ref<SplashPanel> GetInstance();

  /// The size is the background's.
  void ShowSplash(int orientation, int width, int height);
  /// Real seconds, and at least 0.1.
  void SetMinShowTime(float seconds) { fMinShowTime = std::max(0.1f, seconds); }
  /// Destroys the panel as soon as it has shown for long enough.
  void RemoveSplash();

  static void Describe(Type<SplashPanel>& type);

 private:
  void OnCreate() override;
  void DelayEvent();

  Ref<Image> imageLogo;
  Ref<Image> imageBackground;
  double m_fTimeBeginShow = 0;
  float fMinShowTime = 1;
  bool bRemoveSplash = false;
};

}  // namespace framework
