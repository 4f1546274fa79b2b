// A match scene without its controller, and a stand-in for that which notes what the views report.
#pragma once

#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "games/eightball/table_view.h"
#include "games/match/flow/match_controller.h"
#include "games/match/table/camera_rig.h"
#include "games/snooker/table_view.h"
#include "net/transport/receivers.h"
#include "tests/packing/content_test.h"

namespace games::match {

enum class Game { EightBall, Snooker };

// The name is also the folder from which the stage is loaded, and part of test and screenshot
// names.
inline const char* NameOf(Game game) { return game == Game::Snooker ? "snooker" : "eightball"; }

// The tolerance bounds the distance between the points, not the difference on each axis.
MATCHER_P2(IsWithin, tolerance, wanted, fmt::format("is near ({}, {}, {})", wanted.x, wanted.y, wanted.z)) {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(Vec3(arg), wanted) <= tolerance;
}
inline auto IsAt(float x, float y, float z, float tolerance = 1e-4f) { return IsWithin(tolerance, Vec3(x, y, z)); }

/// It passes on only what the views need of each other.
struct NotingController : MatchController, physics::IShotGame, IHandleMsgDispatcher {
  // The direction runs from the cue to the ball: with the cue at x = -0.11 and the ball at 0 it is
  // (0.11, 0, 0). This keeps the guide in line while the cue turns.
  void CallBack_StickMoving(Vec3 cue) override {
    m_3DScene->GetWhiteBall()->SetAimDir(m_3DScene->GetWhiteBall()->GetObject().Position() - cue);
  }
  void CallBack_StickSyncNetOK(bool fromHitRequest) override { Note("turned {}", fromHitRequest); }
  void CallBack_ShootOnWhiteBall(float power) override { Note("struck {}", power); }
  void CallBack_CameraViewToSitckOK() override { Note("behind cue"); }
  void CallBack_CameraViewToLookOK(bool shoot) override { Note("overview {}", shoot); }
  void CallBack_WhiteBallSyncNetOK(Vec3 at, int state) override { Note("glided {:.2f} {:.2f} {}", at.x, at.z, state); }
  // Lets every ball roll but the held one. By default that is 0, the cue ball; a test may name
  // another to keep it waiting at the track.
  void CallBack_BallEnterRoll(BallView& ball) override { ball.BPRolling = ball.ID != heldBall; }
  bool IsShowingGuide() override { return showsGuide; }
  // Refuses whatever it is asked about and notes the question, so that a test can see both.
  bool AllowsControl(const std::string& target, const std::string& event, float) override {
    Note("{} {}", target, event);
    return false;
  }
  void HandleInsideMsg(const std::string&, const MsgContent&) override {}

  void CallBack_PhysicOneShootFirstHit(int) override {}
  void CallBack_PhysicAllBallStop(int, int64_t, int64_t) override {}
  int GetNowPlayerFirstAimBall() override { return 1; }
  int PlayerNextBallIndex() override { return ballOn; }
  void PostShotMessage(const std::string& type, std::optional<int> ballId) override {
    // Tests whether there is an id, not its value, so ball 0 is sent along like any other.
    ballId ? InsideMsgUtil::SendInsideMsg(type, *ballId) : InsideMsgUtil::SendInsideMsg(type);
  }

  void HandleMsgDispatcher(int, ByteView) override {}
  void HandleInteralMsgDispatcher(const std::string& type, const MsgContent& content) override {
    // Closes the loop between physics and view: the ball that has reached the pocket's bottom is
    // handed to the table, which sends it to the return track.
    if (type == GameDefine::BALL_TO_POCKET_BOTTOM) m_3DScene->GetTable()->SetBallIntoPocket(content.As<int>(), true, 1);
  }
  // Returned by reference, so the key has to be a member.
  const std::string& GetKey() const override { return key; }

  template <class... Args>
  void Note(fmt::format_string<Args...> text, Args&&... args) {
    notes.push_back(fmt::format(text, std::forward<Args>(args)...));
  }

  std::string key = "game";
  std::vector<std::string> notes;
  int heldBall = 0, ballOn = 0;
  bool showsGuide = false;
};

class TableTest : public support::ContentTest {
 protected:
  // Prints only exceptions, which keeps the tests' output short.
  TableTest() { Log::SetPrintLevel(LogLevel::Exception); }

  /// Up to a racked table on which nobody aims yet.
  void Open(Game game) {
    // A fixed seed makes each run start from the same random numbers, so a break goes the same way
    // again.
    Random::Seed(1);
    Scenes::LoadNow(*Assets::Get<Template>(fmt::format("{}/scene/stage", NameOf(game))));
    LoadLabels({"common", "match", game == Game::Snooker ? "snooker" : "8ball"});
    Scenes::Find("UI_Root/UI Canvas/0/WhiteBg")->DestroyNow();
    scene = TableScene::Instance();
    table = scene->GetTable();
    shots = &table->Physics();
    rig = scene->Get<CameraRig>();

    // The controller is in place before the mediators are set up and the game starts, since the
    // views report to it from then on. The physics gets it by reference, and the fixture keeps it
    // alive.
    controller = std::make_shared<NotingController>();
    controller->m_3DScene = scene;
    controller->BecomeInstance(scene);
    InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(controller);
    shots->SetGame(scene, *controller);

    rig->ApplyURPCamera();
    scene->InitMediator();
    shots->InitMediator();
    // The scene starts its game before the physics restarts its own; cue and cue ball are fetched
    // last, from the finished table.
    scene->OneGameStart();
    shots->OneGameRestart();
    cue = scene->GetStick();
    cueBall = scene->GetWhiteBall();
  }

  /// Takes every other ball out of play.
  void Arrange(const std::map<int, Vec2>& places) {
    for (const auto& ball : shots->Balls()) {
      if (places.contains(ball->ID)) {
        ball->MoveTo(physics::AtHeight(places.at(ball->ID), shots->BallHeight()));
      } else {
        // Its view is moved at once, so that no ball is still on its way off the table when the
        // test goes on. Balls that are given a place get the physics' own height.
        ball->TakeOutOfPlay();
        ball->HitPocketId = physics::BallListener::kUnknownPocket;
        ball->SyncToTargetImmediately();
      }
    }
  }

  /// Shows the cue and the guide.
  void Aim(Vec2 direction) {
    shots->ShowWaitPlayerShoot(false, false);
    cue->ShowWaitPlayerShoot();
    cue->SetAimDir(physics::AtHeight(direction, 0), false, false);
    cueBall->SetShowAimLine(true);
    RunFrame();
  }

  void Shoot(float power) {
    // The direction is read before the cue is hidden, and the impulse is set before the shot
    // starts. The shot skips the cue's stroke, so the ball leaves at once.
    const Vec3 direction = cue->GetObject().Forward();
    shots->SetImpulse(physics::CueImpulse(*shots, shots->Ball(0).Body.position, direction, 0, 0, power));
    cue->Hide();
    cueBall->SetShowAimLine(false);
    shots->StartShot(shots->Ball(0));
    shots->ShootOnWhiteBall(power);
  }

  SceneObject& View(int id) const { return table->GetBall(id)->GetObject(); }
  // Empties the list as well, so each check sees only what was reported since the one before.
  std::vector<std::string> TakeNotes() { return std::exchange(controller->notes, {}); }

  std::shared_ptr<NotingController> controller;
  Ref<TableScene> scene;
  Ref<TableView> table;
  Ref<physics::PhysicsManager> shots;
  Ref<CameraRig> rig;
  Ref<CueView> cue;
  Ref<CueBallView> cueBall;
};

}  // namespace games::match
