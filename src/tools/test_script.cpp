/*
 * Runs the panel through which a tester changes a match while it is played. OnCreate lets one
 * instance live in the "test" profile and fills the first labels; what needs the camera waits for
 * OnFirstFrame. A setting and its label are changed in the same method, so the two stay in step.
 * The test type and the aim line are offered to the physics through IShotTestPanel. Steps that act
 * on the match's physics look it up at each press and do nothing without a match.
 */
#include "tools/test_script.h"

#include "engine/canvas/debug_overlay.h"
#include "engine/io/preferences.h"
#include "framework/common/singleton.h"
#include "framework/config/agent_profiles.h"
#include "games/match/flow/match_flow.h"
#include "games/match/flow/views.h"
#include "games/match/table/quality_manager.h"
#include "tools/system_info.h"

namespace tools {
namespace {

using namespace games::match;
using physics::PhysicsManager;

/// Does nothing outside a match.
template <auto action>
void OnShotEngine(TestScript&) {
  if (const auto flow = MatchFlow::GetInstance()) (flow->Physics().*action)();
}

// Only the lowest bit is kept. Step 1 flips it, and step 0 just tidies: a stored 3 becomes 1.
void StepStoredMode(int step) { Preferences::SetInt("mode", (Preferences::GetInt("mode") & 1) ^ step); }

}  // namespace

Ref<TestScript> TestScript::Instance() { return framework::Registered<TestScript>(); }

void TestScript::OnCreate() {
  // The check for another instance must come before this one registers, or it would find itself.
  if (!framework::AgentProfiles::IsTest() || IsHaveInstance()) return GetObject().DestroyNow();
  framework::Registered<TestScript>() = this;
  SetShowTestInfo(m_bIsShowTestInfo);
  SetTestType(m_testType);
  RefreshAimLine();
  // The two buttons hidden here have handlers that do nothing.
  m_goBtnBackGround->SetActive(false);
  m_goBtnForceGround->SetActive(false);
  DebugOverlay::Pass().Add(this, [this] { DrawFrameRates(); });
}

void TestScript::OnFirstFrame() {
  ChangeQuality(0);
  // EquipMatch assigns the camera once the panel has been instantiated, so this step is left to
  // the first frame.
  RefreshPostProcessing();
  // From a mark of 0 the first period would span the clock's whole count and give a rate near 0.
  for (FrameRate& rate : m_rates) rate.markTicks = Clock::UtcTicks();
  StepStoredMode(0);
  LogSystemInfo();
}

void TestScript::OnUpdate() {
  for (FrameRate& rate : m_rates) rate.Count();
}

void TestScript::FrameRate::Count() {
  ++frames;
  const int64_t elapsed = Clock::UtcTicks() - markTicks;
  if (elapsed < periodTicks) return;
  // Dividing by the time that really passed keeps a late frame from raising the rate: 7 frames in
  // 0.11 s give 63, rounded down. A positive period keeps the divisor above 0.
  perSecond = std::exchange(frames, 0) * Clock::kTicksPerSecond / elapsed;
  markTicks += elapsed;
}

void TestScript::DrawFrameRates() const {
  DebugOverlay::Label({50, 90, 100, 100}, fmt::format("FPS:{}", m_rates[0].perSecond));
  DebugOverlay::Label({50, 120, 100, 100}, fmt::format("FPS:{}", m_rates[1].perSecond));
}

void TestScript::SetShowTestInfo(bool show) {
  m_bIsShowTestInfo = show;
  m_goTestInfoRoot->SetActive(show);
  // The label names what the next press does, not the present state.
  m_textOfTestBtn->SetText(show ? "测试信息\n隐藏" : "测试信息\n显示");
}

void TestScript::SetTestType(int mode) {
  m_testType = mode;
  m_textOfTestType->SetText(fmt::format("球滚动轨迹\n{}", mode == kTraceSent       ? "简化"
                                                          : mode == kTraceRecorded ? "详细"
                                                                                   : "默认"));
  // The mode and its label are set even without a match. Within one, the balls redraw when
  // TestType() already gives the new mode.
  const auto flow = MatchFlow::GetInstance();
  if (!flow) return;
  for (const auto& ball : flow->Physics().Balls()) ball->DrawTraceLine();
}

void TestScript::ChangeQuality(int step) {
  constexpr std::array kNames{"QL_MIN", "QL_LOW", "QL_MEDIUM", "QL_HIGH", "QL_VERY_HIGH", "QL_MAX"};
  const auto quality = QualityManager::Instance();
  if (!quality) return;
  quality->ChangeQuality(step);
  // The names must follow the order of the quality levels; at() throws for a level past the sixth.
  m_textOfQuality->SetText(fmt::format("画质等级\n{0}", kNames.at(static_cast<int>(quality->CurQualityLevel()))));
}

void TestScript::RefreshAimLine() { m_textOfAimLine->SetText(m_longAimLine ? "瞄准线\n长" : "瞄准线\n短"); }

void TestScript::OnClick_ChangeAimLine() {
  m_longAimLine = !m_longAimLine;
  RefreshAimLine();
  const auto table = TableScene::Instance();
  if (table && table->GetWhiteBall()) table->GetWhiteBall()->RefreshAimLine();
}

void TestScript::RefreshPostProcessing() {
  constexpr std::array kNames{"无", "FXAA", "SMAA-LOW", "SMAA-MID", "SMAA-HIGH"};
  if (!m_cameraController) return;
  m_textOfPost->SetText(fmt::format("后处理\n{}", kNames.at(m_iPostProcessingType)));
  m_cameraController->SetPostProcessingType(m_iPostProcessingType);
}

void TestScript::OnClick_PostProcessing() {
  // The 5 must match the number of names in RefreshPostProcessing, whose at() throws beyond them.
  // Type 4 goes back to 0.
  m_iPostProcessingType = (m_iPostProcessingType + 1) % 5;
  RefreshPostProcessing();
}

void TestScript::OnClick_HoldShot() {
  const auto flow = MatchFlow::GetInstance();
  if (!flow) return;
  // A reference, so the panel keeps no copy of the flag and the label follows the one in the
  // physics.
  bool& held = flow->Physics().m_bTestMode;
  held = !held;
  m_textOfHold->SetText(held ? "Hold shots\non" : "Hold shots\noff");
}

void TestScript::Describe(Type<TestScript>& type) {
  using Self = TestScript;
  type.Base<Component>()
      .StaticProperty("Instance", Instance)
      .Static("IsHaveInstance", IsHaveInstance)
      .Property("TestType", &Self::TestType)
      .Property("LongAimLine", &Self::LongAimLine)
      .Field("PocketSoundPlay1", &Self::PocketSoundPlay1)
      .Field("m_bIsShowTestInfo", &Self::m_bIsShowTestInfo)
      .Field("m_goTestInfoRoot", &Self::m_goTestInfoRoot)
      .Field("m_goBtnBackGround", &Self::m_goBtnBackGround)
      .Field("m_goBtnForceGround", &Self::m_goBtnForceGround)
      .Field("m_textShootInfo", &Self::m_textShootInfo)
      .Field("m_textOfTestBtn", &Self::m_textOfTestBtn)
      .Field("m_textOfTestType", &Self::m_textOfTestType)
      .Field("m_textOfQuality", &Self::m_textOfQuality)
      .Field("m_textOfAimLine", &Self::m_textOfAimLine)
      .Field("m_textOfPost", &Self::m_textOfPost)
      .Field("m_textOfHold", &Self::m_textOfHold)
      .Method("OnClick_ChangeShowTestInfo", [](Self& self) { self.SetShowTestInfo(!self.m_bIsShowTestInfo); })
      .Method("OnClick_ChangeTestType", [](Self& self) { self.SetTestType((self.m_testType + 1) % 3); })
      .Method("OnClick_ChangeQuality", [](Self& self) { self.ChangeQuality(1); })
      .Method("OnClick_ChangeURPMode", [](Self&) { StepStoredMode(1); })
      .Method("OnClick_ChangeAimLine", &Self::OnClick_ChangeAimLine)
      .Method("OnClick_PostProcessing", &Self::OnClick_PostProcessing)
      .Method("OnClick_HIT", [](Self&) { MatchSender::Instance()->TestSendHitBall(); })
      .Method("OnClick_GameEnd", [](Self&) { MatchSender::Instance()->TestSendGameEnd(); })
      .Method("OnClick_Leave", [](Self&) { MatchSender::Instance()->SendLeaveTableReq(0); })
      .Method("OnClick_BackGround", [](Self&) {})
      .Method("OnClick_ForceGround", [](Self&) {})
      .Method("OnClick_HoldShot", &Self::OnClick_HoldShot)
      .Method("OnClick_OneStep", OnShotEngine<&PhysicsManager::OnClick_OneStep>)
      .Method("OnClick_NextFrame", OnShotEngine<&PhysicsManager::OnClick_NextFrame>)
      .Method("OnClick_PreFrame", OnShotEngine<&PhysicsManager::OnClick_PreFrame>);
}

}  // namespace tools
