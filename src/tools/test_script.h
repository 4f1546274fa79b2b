// The test panel of a match: traces, long aim lines, shot statistics, quality, and frame rates.
#pragma once

#include "engine/canvas/text/text.h"
#include "games/match/table/camera_rig.h"
#include "physics/shot_game.h"
#include "tools/prelude.h"

namespace tools {

/// Outside the "test" profile, or beside another, it destroys its object.
class TestScript : public Component, public physics::IShotTestPanel {
 public:
  static Ref<TestScript> Instance();
  static bool IsHaveInstance() { return static_cast<bool>(Instance()); }

  int TestType() const override { return m_testType; }
  bool LongAimLine() const override { return m_longAimLine; }
  void SetShootInfo(const std::string& text) override { m_textShootInfo->SetText(text); }

  void SetShowTestInfo(bool show);
  void SetTestType(int mode);
  void ChangeQuality(int step);
  void RefreshAimLine();
  void RefreshPostProcessing();

  Ref<games::match::CameraRig> m_cameraController;
  bool PocketSoundPlay1 = true;

  static void Describe(Type<TestScript>& type);

 private:
  struct FrameRate {
    void Count();

    int64_t periodTicks;
    int64_t markTicks = 0;
    int frames = 0;
    int64_t perSecond = 0;
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void DrawFrameRates() const;
  void OnClick_ChangeAimLine();
  void OnClick_PostProcessing();
  /// Makes the next shots wait, from the first contact on, for each step to be asked for.
  void OnClick_HoldShot();

  int m_testType = 0;
  bool m_longAimLine = false;
  bool m_bIsShowTestInfo = false;
  int m_iPostProcessingType = 0;
  std::array<FrameRate, 2> m_rates{{{Clock::kTicksPerSecond}, {Clock::kTicksPerSecond / 10}}};

  Ref<SceneObject> m_goTestInfoRoot, m_goBtnBackGround, m_goBtnForceGround;
  Ref<Text> m_textShootInfo, m_textOfTestBtn, m_textOfTestType, m_textOfQuality, m_textOfAimLine, m_textOfPost,
      m_textOfHold;
};

}  // namespace tools
