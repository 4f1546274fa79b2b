/*
 * Holds what each tutorial step shows and which controls it lets through. A step is switched on by
 * SetShown, which starts its clock and reports it; a hands-on step also loops a hand animation
 * until the player presses the control. The layer passes control events to CallBack_Event, whose
 * answer allows or blocks them, and a finished step goes on through GoNext or its next button. The
 * wheel step has two stages, told apart by _bWheelOK.
 */
#include "games/eightball/tutorial/steps.h"

#include "engine/anim/figures.h"
#include "engine/anim/tween.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"
#include "engine/core/text/format.h"
#include "framework/config/app_info.h"
#include "framework/config/globe_text.h"
#include "framework/panels/node_screen_adapter.h"
#include "framework/resources/asset_util.h"
#include "games/eightball/records.h"
#include "games/eightball/table_view.h"
#include "games/eightball/tutorial/guide_layer.h"
#include "games/shared/constants.h"
#include "games/shared/localized_texts.h"
#include "games/shared/sound_manage.h"
#include "net/login/base_http_send_msg.h"

namespace games::eightball {
namespace {

using enum NodeScreenAdapter::DIR;

/// Lines of the game's texts.
enum GameText {
  kUseTheWheel = 17,
  kMorePower = 19,
  kDragToAim = 20,
  kAimAtTheBall = 21,
  kAimAtThePocket = 22,
  kNowShoot = 23
};

/// Shares of a wide screen's extra room by which things move outward.
constexpr float kControlShift = 0.33f;
constexpr float kTipShift = 0.16f;

constexpr float kLeastStraightPower = 0.2f;
constexpr float kLeastCutPower = 0.3f;

/// Slopes, z over x, from the second shot's ball to its pocket.
constexpr float kPocketSlope = 0.3816f;
constexpr float kFlattestSlope = 0.3259f;
constexpr float kSteepestSlope = 0.4373f;

constexpr const char* kDown = "pointer_down";
constexpr const char* kUp = "pointer_up";

physics::PhysicsManager& Physics() { return *physics::EightBallPhysics::Instance(); }

Vec3 Below(Vec3 place, float distance) { return place - Vec3(0, distance, 0); }

}  // namespace

void ReportGuide(int step, GuideReport report, const std::string& text) {
  constexpr int kBehaviour = 10;
  BaseHttpSendMsg::SendRecordGameState(kBehaviour, EB_GameDefine::EB_BHV_GUIDE, shared::kEightBallGameId, step,
                                       static_cast<int>(report), text, std::to_string(AppInfo::GetAppVersion()));
}

void TeachStep::SetShown(bool shown) {
  GetObject().SetActive(shown);
  // Steps being hidden stop here, so only the one that appears restarts its clock and reports.
  if (!shown) return;
  TimeBeginShow = Clock::Real();
  ReportGuide(EB_GuideLayer::Instance()->CurrentStep(), GuideReport::Shown);
}

void TeachStep::OnClick(std::string_view button, std::function<void()> action) {
  // The action is captured by copy because the handler outlives this call.
  At<Button>(button)->Clicked.Add(this, [action] {
    shared::BLD_SoundManage::PlayBtnSound();
    action();
  });
}

void TeachStep::GoNextOnClick(std::string_view button) {
  At<Button>(button)->Clicked.Add(this, [this] { NextClicked(); });
}

void TeachStep::NextClicked() {
  shared::BLD_SoundManage::PlayBtnSound();
  GoNext();
}

void TeachStep::GoNext() {
  // The report must come first: ShowNextStep raises CurrentStep, and the time would be booked on
  // the next step.
  SendCommBehavior(GuideReport::Completed);
  EB_GuideLayer::Instance()->ShowNextStep();
}

void TeachStep::SendCommBehavior(GuideReport report) const {
  ReportGuide(EB_GuideLayer::Instance()->CurrentStep(), report, Format("{0:0.0}", Clock::Real() - TimeBeginShow));
}

void BallTouchStep::OnCreate() {
  GoNextOnClick("Btn_ClickBall");
  GoNextOnClick("bg/Btn_next");
}

void HandsOnStep::OnCreate() {
  // Subclasses call this OnCreate before anything else, as their own placing and tips use these
  // two roots.
  _goTipRoot = At("bg");
  _goHandRoot = At("finger");
  GoNextOnClick("bg/Btn_next");
}

void HandsOnStep::PlayHand(const std::string& clip) {
  _goHandRoot->At<SkeletonGraphic>("finger")->Play(clip);
  // The ring's clips are named after the hand's, so "dian" also starts "dian_guang".
  _goHandRoot->At<SkeletonGraphic>("ring_01")->Play(clip + "_guang");
}

Task<void> HandsOnStep::PressHand() {
  co_await Seconds(0.3f);
  PlayHand("dian");
  co_await Seconds(0.5f);
}

Task<void> HandsOnStep::LiftHand() {
  PlayHand("tai");
  co_await Seconds(0.8f);
}

void HandsOnStep::HideHints() {
  // The mask is optional, hence Find with a test, while the tip and the hand must be there.
  if (const Ref<SceneObject> mask = Find("mask")) mask->SetActive(false);
  _goTipRoot->SetActive(false);
  _goHandRoot->SetActive(false);
}

void HandsOnStep::ShowTip(int gameText) {
  _goTipRoot->At<Text>("Text")->SetText(shared::WithLineBreaks(AG_GameText::GetText(gameText)));
  _goTipRoot->SetActive(true);
}

bool HandsOnStep::JudgePower(float power, float leastExcluded) {
  // The limit itself is too weak: with 0.2, a power of 0.2 brings up the tip and 0.21 passes.
  const bool enough = power > leastExcluded;
  enough ? SendCommBehavior(GuideReport::Completed) : ShowTip(kMorePower);
  return enough;
}

void PowerStep::OnCreate() {
  HandsOnStep::OnCreate();
  NodeScreenAdapter::SetAdapterInfo(At("mask/ImgMask"), LEFT, kControlShift);
  NodeScreenAdapter::SetAdapterInfo(_goTipRoot, LEFT, kTipShift);
  // Belongs here, ahead of the first frame, because Demonstrate then takes the hand's place as the
  // top of its stroke.
  NodeScreenAdapter::AddOffset(_goHandRoot, LEFT, kControlShift);
}

Routine PowerStep::Demonstrate() {
  // The loop's last clause puts the hand back at the top after each stroke, so the strokes do not
  // creep downward.
  for (const Vec3 top = _goHandRoot->LocalPosition();; _goHandRoot->SetLocalPosition(top)) {
    co_await PressHand();
    co_await Tween::MoveLocal(_goHandRoot, Below(top, 250), 1.3f);
    co_await LiftHand();
  }
}

bool PowerStep::CallBack_Event(const std::string& target, const std::string& event, float value) {
  if (target != "power") return false;
  if (event == kDown) HideHints();
  // JudgePower is asked only on release, since it reports or shows the tip as it judges. A good
  // release lets the shot go but does not itself move to the next step.
  return event == kDown || (event == kUp && JudgePower(value, kLeastStraightPower));
}

void StickMoveStep::OnCreate() {
  HandsOnStep::OnCreate();
  NodeScreenAdapter::SetAdapterInfo(_goTipRoot, LEFT, kTipShift);
  NodeScreenAdapter::SetAdapterInfo(_goHandRoot, LEFT, kControlShift);
  ShowTip(kDragToAim);
}

Routine StickMoveStep::Demonstrate() {
  while (true) {
    // Set anew on each round, so every sweep runs from 15 to -10 degrees.
    _goHandRoot->SetLocalEuler({0, 0, 15});
    co_await PressHand();
    co_await Tween::Rotate(_goHandRoot, {0, 0, -10}, 1.3f);
    co_await LiftHand();
  }
}

bool StickMoveStep::CallBack_Event(const std::string& target, const std::string& event, float) {
  if (target != "stick") return false;
  if (event == kDown) HideHints();
  // Only an aim that meets a ball ends the step; otherwise the tip appears and the player can drag
  // again. The drag itself is allowed either way.
  if (event == kUp) Physics().GetAimHitInfo().iAimHitType == physics::kAimBall ? GoNext() : ShowTip(kAimAtTheBall);
  return event == kDown || event == kUp;
}

void WheelStep::OnCreate() {
  HandsOnStep::OnCreate();
  NodeScreenAdapter::SetAdapterInfo(At("mask/ImgMask"), RIGHT, kControlShift);
  NodeScreenAdapter::AddOffset(_goTipRoot, RIGHT, kTipShift);
  NodeScreenAdapter::AddOffset(_goHandRoot, RIGHT, kControlShift);
  ShowTip(kUseTheWheel);
  At<Button>("bg/Btn_next")->Clicked.Add(this, [this] { HideAimLine(); });
}

Routine WheelStep::Demonstrate() {
  // Runs as a routine of its own, because neither it nor the hand's loop below comes to an end.
  StartRoutine(ShowAimLine());
  const Vec3 middle = _goHandRoot->LocalPosition();
  co_await PressHand();
  // Half a stroke first, 130 down in 0.8 s; the full strokes then cover 260 in 1.6 s, which keeps
  // the pace. A negative distance in Below means upward.
  co_await Tween::MoveLocal(_goHandRoot, Below(middle, 130), 0.8f);
  while (true) {
    co_await Tween::MoveLocal(_goHandRoot, Below(middle, -130), 1.6f);
    co_await Tween::MoveLocal(_goHandRoot, Below(middle, 130), 1.6f);
  }
}

/// It grows again and again from the ball toward the pocket.
Routine WheelStep::ShowAimLine() {
  const auto original = AssetUtil::GetAsset<SceneObject>(AssetUtil::kSceneAssets, "BallAim_GuideLine");
  // Without the asset the step still works; HideAimLine copes with the empty reference.
  if (!original) co_return;
  const Ref<match::TableView> table = match::TableScene::Instance()->GetTable();
  // The copy hangs on the white ball, not on this step, so hiding the step would leave it on the
  // table. That is why the next button, a good aim and the tutorial's end each call HideAimLine.
  _goAimLine = original->Clone(&table->GetWhiteBall()->GetObject());
  _goAimLine->SetName("AimGuideLine");
  _goAimLine->SetActive(true);
  _goAimLine->At("hit_ball_dir_line")->SetActive(false);

  const Ref<SceneObject> line = _goAimLine->At("white_ball_reflect_line");
  const Vec3 toPocket(1, 0, kPocketSlope);
  // toPocket is about 1.07 long, so the line starts just outside the ball's edge.
  Vec3 start = table->GetBall(1)->GetObject().Position() + toPocket * Physics().BallRadius();
  start.y = Physics().TableHorizontalPosY() + 0.0005f;
  line->SetEuler({0, match::Heading(toPocket), 0});
  line->SetPosition(start);
  while (true) {
    // Back to no length before each growth; with the delay and the pause a round takes about 2.8
    // s.
    line->SetLocalScale({1, 1, 0});
    co_await Tween::Scale(line, {1, 1, 0.395f}, 2).SetDelay(0.3f);
    co_await Seconds(0.5f);
  }
}

void WheelStep::HideAimLine() {
  if (_goAimLine) _goAimLine->SetActive(false);
}

bool WheelStep::CallBack_Event(const std::string& target, const std::string& event, float value) {
  // One control at a time: the power bar is refused until the aim is right, and from then on the
  // wheel is.
  if (target != (_bWheelOK ? "power" : "wheel")) return false;
  if (event == kDown) {
    HideHints();
    return true;
  }
  if (event != kUp) return false;
  if (_bWheelOK) return JudgePower(value, kLeastCutPower);
  JudgeAim();
  // False even after a good aim; it is _bWheelOK that opens the power bar for the next event.
  return false;
}

void WheelStep::JudgeAim() {
  const physics::AimHitInfo aim = Physics().GetAimHitInfo();
  const Vec3 way = aim.v3HitBallDir;
  // x is tested before the division: it keeps zero out of the divisor and rules out the opposite
  // direction, as (-1, -0.38) has the same slope as (1, 0.38).
  _bWheelOK = aim.iAimHitType == physics::kAimBall && way.x > 0 && way.z / way.x >= kFlattestSlope &&
              way.z / way.x <= kSteepestSlope;
  if (!_bWheelOK) return ShowTip(kAimAtThePocket);
  // Mirrors the tip to the other side, from x 300 to -300 for example. It happens only once, as
  // the wheel no longer gets here after a good aim.
  _goTipRoot->SetLocalPosition(_goTipRoot->LocalPosition() * Vec3(-1, 1, 1));
  ShowTip(kNowShoot);
  SendCommBehavior(GuideReport::WheelAimed);
  HideAimLine();
}

void EndStep::OnCreate() {
  // Ends the tutorial instead of calling GoNext, since no step follows.
  OnClick("BG/Btn_next", [] { EB_GuideLayer::Instance()->MarkGuideEnd(); });
}

}  // namespace games::eightball
