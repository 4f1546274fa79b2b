/*
 * Plays the server's part against a running eight-ball client: messages are put in with Say and
 * SayBytes, time is advanced in frames or seconds, and the results are read from what the client
 * sent, its model, its physics and its boxes. The fixture starts a game before the test body, so
 * most tests begin by opening a turn with a kHitServer message. TakeSent removes a message from
 * the record of what was sent while CountSent leaves it there, so an earlier take decides what a
 * later count or take sees. A shot the client reports can be relabelled with the other seat and
 * said back, which makes the same client replay it as a watcher.
 */
#include <functional>
#include <numeric>

#include "framework/config/globe_text.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/state/globe_data.h"
#include "games/eightball/game_scene.h"
#include "games/eightball/logic_mediator.h"
#include "games/match/flow/views.h"
#include "lua/behaviours/lua_behaviour.h"
#include "lua/classes/class_lua_global.h"
#include "tests/match_fixture/match_test.h"

namespace games::eightball {
namespace {

using match::MatchMessage;
using testing::ElementsAre;
using testing::HasSubstr;
using Message = AG_FactoryMessage;

// Seats as the messages number them, from 1. A seat field left at 0 names neither player, which
// Turn uses for groups that are still open.
constexpr int8_t kOwn = 1, kOther = 2;

class EightBall : public support::MatchTest {
 protected:
  void SetUp() override { StartGame(kEightBall); }

  // The inner braces fill the base part of the message, and lowSeat is the first field that the
  // eight-ball record adds. It names the seat that has balls 1 to 7; with 0 the groups are
  // undecided.
  void Turn(int8_t seat, int8_t state = 0, int8_t lowSeat = 0) {
    Say(MatchMessage::kHitServer, EB_HitServerDef{{.cTableNumExtra = seat, .cWhiteBallState = state}, lowSeat});
  }
  // Ends the game. The money is listed by seat, so the own player, who starts with 5000, holds
  // 5100 afterwards whichever seat is named as the winner.
  void Result(int8_t afterGame, int8_t winner = kOwn) {
    Say(MatchMessage::kGameResult,
        EB_GameResultServerDef{{.cIfLeaveTable = afterGame, .cWinPos = winner, .liNewMoney = {5100, 4900}}});
    // Gives the result screen time to come up before a test presses Continue on it.
    RunFor(5);
  }
  static void Continue(const char* choice) { InsideMsgUtil::SendInsideMsg(EB_GameDefine::CLICK_CONTINUE, choice); }
  static std::string Text(Tips tip) { return GlobeText::GetBaseText(tip); }
  static EB_TableItem& Model() { return EB_TableItem::Instance(); }

  /// Lays `ball` before a middle pocket and the cue ball behind it, for a shot along +z.
  void LineUp(int ball) {
    // With both balls at x = 0, a shot along (0, 0, 1) from z = 0.1 meets the ball at z = 0.42
    // full on and drives it straight into the pocket.
    Arrange(ball, Vec2(0, 0.42f));
    Arrange(0, Vec2(0, 0.1f));
  }
};

TEST_F(EightBall, TheSceneDrawsItsPicturesFromItsAtlasesAndLeavesThePrivateRoomsOut) {
  const std::pair<const char*, const char*> drawn[] = {{"EN_8ball_btn_yellow_yes_dialog", "8ball_CommPop_ui_res"},
                                                       {"bld_reward_title_L", "A_Game_GetAward_ui_res"},
                                                       {"bld_reward_title_jjj", "A_Game_GetAward_ui_res"},
                                                       {"8ball_game_icon_wifi3", "8ball_spralt_game_comm_ui_res"},
                                                       {"8ball_game_top_ball9", "8ball_Main_ui_res"},
                                                       {"8ball_combo_num5", "8ball_Combo_ui_res"}};
  for (const auto& [sprite, atlas] : drawn) {
    const auto registered = UISpriteAtlas::GetSprite(sprite);
    // The sprite is checked for null first, because a name missing from both the registry and the
    // atlas would otherwise compare as equal.
    EXPECT_TRUE(registered && registered == AssetsHelper::Get<SpriteAtlas>(atlas)->Find(sprite)) << sprite;
  }
  // This picture belongs to the private rooms, so the registry must not know it.
  EXPECT_FALSE(UISpriteAtlas::GetSprite("8ball_game_ms_classic"));

  // Quitting from the HUD opens the message box. Its button shows that the registered sprite
  // really reaches an image on the screen.
  InsideMsgUtil::SendInsideMsg(EB_GameDefine::CLICK_QUIT, EB_GameDefine::kFromHud);
  EXPECT_EQ(Scenes::Find("MsgBoxPanel")->At<Image>("Msg/Root/BtnConfirm/ImgConfirm")->GetSprite(),
            UISpriteAtlas::GetSprite("EN_8ball_btn_yellow_yes_dialog"));
}

TEST_F(EightBall, AShotIsRequestedReportedAndHoldsBackTheNextTurn) {
  LineUp(9);
  Turn(kOwn);
  // Opening a turn makes the client report that its clock has started, with its own seat and the
  // seat whose turn it is. Both are 1 here.
  const auto clock = TakeSent<EB_HitTimeBeginDef>(EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG);
  EXPECT_EQ(std::tuple(clock.cTableNumExtra, clock.cNowPlayerTableNumExtra), std::tuple(kOwn, kOwn));
  // A power of 0.02 is too weak for a stroke and is refused. The turn stays open, so the stroke at
  // 0.2 below is still accepted.
  EXPECT_FALSE(Flow().PlayerShoot(0.02f, false));

  Flow().m_3DScene->GetStick()->SetAimDir({0, 0, 1}, false, false);
  ASSERT_TRUE(Flow().PlayerShoot(0.2f, false));
  const auto request = TakeSent<EB_HitReqDef>(MatchMessage::kHitReq);
  // The direction goes out as two numbers, x and z of the aim, so (0, 0, 1) arrives with 1 at
  // index 1.
  EXPECT_NEAR(request.f2StickDir[1], 1, 1e-4);
  EXPECT_EQ(request.ucLeftSendTime, 30);
  // The next turn comes while the balls still roll. The model must keep the own player as the
  // shooter until the shot has been played out, and take up the waiting turn after that.
  Turn(kOther);
  EXPECT_TRUE(Model().IsSelfNowShootPlayer());
  // On an open table the pot decides the groups at once: the other seat has the small numbers.
  ASSERT_TRUE(RunUntil([&] { return Model().IsDiffBall(); }));
  EXPECT_TRUE(Model().IsPlayerHitSmall(1));
  ASSERT_TRUE(RunUntil([&] { return !Model().IsSelfNowShootPlayer(); }));

  // Taken as raw bytes, because the message is longer than its head: the head is parsed from the
  // front, and its total length is then compared with the size of the whole.
  const Bytes shot = TakeSent(MatchMessage::kHitResult);
  const auto head = XConvert::ToObject<EB_HitResultInfoDef>(shot);
  // Potted balls are a bit mask with bit n for ball n, so the nine alone gives 1 << 9 = 512.
  EXPECT_EQ(std::tuple(head.cFirstHitIndex, head.uiIntoPocketInfo, head.ucInfoHeadLen), std::tuple(9, 1u << 9, 36));
  EXPECT_EQ(head.uiTotalMsgLen, shot.size());
  EXPECT_THAT(Flow().m_3DScene->GetTable()->BallsOnTrack(), ElementsAre(9));
}

// The server judges one shot in a turn, and only the shooter's: a turn that has ended, by a snapshot from the server's
// deadline or by the own clock's time-out with too little power for a stroke, leaves nothing to shoot until the next
// turn comes.
TEST_F(EightBall, OnlyTheOpenOwnTurnPlaysAShot) {
  constexpr int kClockStarted = EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG;
  // Two ways in which an own turn ends without a stroke. Both must leave the client refusing a
  // shot, yet ready for the next turn.
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"a snapshot",
       [&] {
         EB_GameAgainLoginExtraDef snapshot;
         // Numbers the balls upwards from 1, so that the snapshot holds a full set without
         // repeats.
         std::iota(snapshot.cBallIndex.begin(), snapshot.cBallIndex.end(), 1);
         snapshot.cNowShootPlayer = kOther;
         Say(Message::GAME_AGAIN_LOGIN_MSG, snapshot);
       }},
      {"the clock",
       [&] {
         // Outlasts the 10 second clock that the loop sets. The count is exactly 1 because the
         // snapshot ending, which runs before this one, lets no time-out happen.
         RunFor(11);
         EXPECT_EQ(CountSent(MatchMessage::kTimeOut), 1);
       }},
  };
  for (const auto& [ending, end] : endings) {
    SCOPED_TRACE(ending);
    Say(MatchMessage::kHitServer, EB_HitServerDef{{.cTableNumExtra = kOwn, .cShowSendTime = 10}});
    // Removes this turn's clock report. Otherwise the take at the end of the loop could return it
    // in place of the one for the other seat.
    TakeSent(kClockStarted);
    end();
    Flow().m_3DScene->GetStick()->SetAimDir({0, 0, 1}, false, false);
    RunFrame();
    // Goes through the message that a drag of the stick sends, not through PlayerShoot, so the
    // refusal is tested on the player's own path.
    InsideMsgUtil::SendInsideMsg(match::GameDefine::DRAG_TO_SHOOT, 0.2f);
    EXPECT_EQ(CountSent(MatchMessage::kHitReq), 0);
    Turn(kOther);
    EXPECT_EQ(TakeSent<EB_HitTimeBeginDef>(kClockStarted).cNowPlayerTableNumExtra, kOther) << "nothing is locked";
  }

  Turn(kOwn);
  Flow().m_3DScene->GetStick()->SetAimDir({0, 0, 1}, false, false);
  RunFrame();
  InsideMsgUtil::SendInsideMsg(match::GameDefine::DRAG_TO_SHOOT, 0.2f);
  RunFrame();
  // A second drag in the same turn, one frame after the first. It must add neither a request nor a
  // result.
  InsideMsgUtil::SendInsideMsg(match::GameDefine::DRAG_TO_SHOOT, 0.2f);
  ASSERT_TRUE(RunUntil([&] { return CountSent(MatchMessage::kHitResult) > 0; }));
  // Leaves time for a second result to turn up if the second drag had been played, since the wait
  // above stops at the first one.
  RunFor(5);
  EXPECT_EQ(std::tuple(CountSent(MatchMessage::kHitReq), CountSent(MatchMessage::kHitResult)), std::tuple(1, 1));
  EXPECT_EQ(Model().m_iTotalShootCount, 1);
}

TEST_F(EightBall, ALuaBehaviourOnAPocketHearsAPottedBallComeAndGoAsTheReplayShowsIt) {
  // The class appends to one string, so the text shows the order of the events and any repeats as
  // well as their number. A ball's tag is its number.
  lua::ClassLuaGlobal::Get()->LoadClass(R"(---@class PocketCount
    PocketCount = {}
    function PocketCount:Awake() self.heard = "" end
    function PocketCount:OnTriggerEnter(other) self.heard = self.heard .. "in " .. other.tag .. " " end
    function PocketCount:OnTriggerExit(other) self.heard = self.heard .. "out " .. other.tag .. " " end)");
  const Ref<SceneObject> pocket = Flow().Physics().GetObject().At("Pockets/Pocket_1");
  const Ref<lua::LuaBehaviour> count = pocket->Add<lua::LuaBehaviour>();
  count->AttachLuaClass("PocketCount");
  // Held by reference, so its pocket id and its shown ball are read afresh in every frame below.
  const physics::BallListener& nine = Flow().Physics().Ball(9);
  const auto heard = [&] { return count->GetLuaInstance()->GetAs<std::string>("heard"); };
  // Within this of the middle pocket's centre, a ball's sensor overlaps its sphere.
  constexpr float kReach = 0.0605f;
  // Measures from the ball that the player sees, not from the physics body, which runs ahead of
  // it.
  const auto shownDistance = [&] { return glm::distance(nine.m_goTargetBall->Position(), pocket->Position()); };
  /// Runs frames until `until` is heard. Gives the shown ball's distance in the frame before each that heard more, and
  /// in that frame.
  const auto watch = [&](const std::string& until) {
    std::vector<std::pair<float, float>> distances;
    float before = shownDistance();
    std::string last = heard();
    // The limit of 600 frames ends the wait when the expected text never comes; the check after
    // the loop then fails with what was heard instead.
    for (int frame = 0; frame < 600 && last != until; ++frame) {
      RunFrame();
      // Compares the text before and after one frame. An entry and an exit heard in the same frame
      // would give one pair, and the check for two pairs would fail.
      if (heard() != last) distances.emplace_back(before, shownDistance());
      last = heard();
      before = shownDistance();
    }
    EXPECT_EQ(heard(), until);
    return distances;
  };
  // The first pair belongs to the entry and the second to the exit. The entry must fall in the
  // frame where the distance drops to 0.0605 or less, the exit in the frame where it grows beyond
  // that. The first bound gives 0.002 of tolerance, so a ball shown at 0.059 the frame before
  // still passes.
  const auto expectShownComingAndGoing = [&](const std::vector<std::pair<float, float>>& distances) {
    ASSERT_EQ(distances.size(), 2u);
    EXPECT_GT(distances[0].first, kReach - 0.002f) << "a frame before it came in, it was shown outside";
    EXPECT_LE(distances[0].second, kReach);
    EXPECT_LE(distances[1].first, kReach);
    EXPECT_GT(distances[1].second, kReach);
  };

  LineUp(9);
  Turn(kOwn);
  Flow().m_3DScene->GetStick()->SetAimDir({0, 0, 1}, false, false);
  RunFrame();
  InsideMsgUtil::SendInsideMsg(match::GameDefine::DRAG_TO_SHOOT, 0.2f);
  // Waits on the physics, which knows the pocket before the shown ball has got there. That is why
  // nothing has been heard yet on the next line.
  ASSERT_TRUE(RunUntil([&] { return nine.HitPocketId == 1; }));
  EXPECT_EQ(heard(), "") << "the shot is simulated ahead of what the player sees";
  expectShownComingAndGoing(watch("in 9 out 9 "));
  EXPECT_LT(nine.m_goTargetBall->Position().y, Flow().Physics().TableHorizontalPosY()) << "it has sunk out of sight";
  Bytes shot = TakeSent(MatchMessage::kHitResult);

  // The other table replays the shot that it receives, and is told the same as it shows it.
  shot[12] = kOther;
  // Resetting the balls brings the nine back from the pocket. Without it the replay would have no
  // nine on the table to pot.
  Say(MatchMessage::kHitServer, EB_HitServerDef{{.cTableNumExtra = kOther}, 0, /*cResetBalls=*/1});
  SayBytes(MatchMessage::kHitResult, shot);
  // The string is not cleared between the two shots, so the replay must add the same two events to
  // the two already there.
  expectShownComingAndGoing(watch("in 9 out 9 in 9 out 9 "));
}

TEST_F(EightBall, ALuaBehaviourOnAPocketHearsTheCueBallOfAScratchOnceOnEachTable) {
  // The entry also records the layer, so "in 0 12 " reads as ball 0 on layer 12. The exit records
  // the tag alone.
  lua::ClassLuaGlobal::Get()->LoadClass(R"(---@class ScratchCount
    ScratchCount = {}
    function ScratchCount:Awake() self.heard = "" end
    function ScratchCount:OnTriggerEnter(other) self.heard = self.heard .. "in " .. other.tag .. " " .. other.layer .. " " end
    function ScratchCount:OnTriggerExit(other) self.heard = self.heard .. "out " .. other.tag .. " " end)");
  const Ref<SceneObject> pocket = Flow().Physics().GetObject().At("Pockets/Pocket_1");
  const Ref<lua::LuaBehaviour> count = pocket->Add<lua::LuaBehaviour>();
  count->AttachLuaClass("ScratchCount");
  const auto heard = [&] { return count->GetLuaInstance()->GetAs<std::string>("heard"); };

  // No ball is laid between the cue ball and the pocket, so a straight shot pots the cue ball
  // itself.
  Arrange(0, Vec2(0, 0.3f));
  Turn(kOwn);
  Flow().m_3DScene->GetStick()->SetAimDir({0, 0, 1}, false, false);
  RunFrame();
  InsideMsgUtil::SendInsideMsg(match::GameDefine::DRAG_TO_SHOOT, 0.2f);
  ASSERT_TRUE(RunUntil([&] { return heard() == "in 0 12 out 0 "; }));
  // A scratch returns the cue ball to the table. These frames would let a wrongly repeated event
  // appear before the text is compared again.
  RunFrames(120);
  EXPECT_EQ(heard(), "in 0 12 out 0 ") << "the cue ball put back in hand is no second exit";
  Bytes shot = TakeSent(MatchMessage::kHitResult);

  shot[12] = kOther;
  Say(MatchMessage::kHitServer, EB_HitServerDef{{.cTableNumExtra = kOther}, 0, /*cResetBalls=*/1});
  SayBytes(MatchMessage::kHitResult, shot);
  ASSERT_TRUE(RunUntil([&] { return heard() == "in 0 12 out 0 in 0 12 out 0 "; }));
  RunFrames(120);
  EXPECT_EQ(heard(), "in 0 12 out 0 in 0 12 out 0 ");
}

TEST_F(EightBall, TheEightIsOnOnlyWhenTheShootersGroupIsDown) {
  // Gives the own seat balls 1 to 7 from the start, so no pot is needed to decide the groups.
  Turn(kOwn, 0, kOwn);
  EXPECT_THAT(Model().BallsOn(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // An empty position takes the ball off the table. With all seven gone, the eight becomes the one
  // ball that may be hit.
  for (int ball = 1; ball <= 7; ++ball) Arrange(ball, std::nullopt);
  EXPECT_THAT(Model().BallsOn(), ElementsAre(8));
  EXPECT_EQ(Model().GetNowPlayerFirstAimBall(), 8);
  // The low balls still belong to the own seat, so the other seat has the high ones, none of which
  // is down. The eight is therefore not yet a legal first hit for it.
  Turn(kOther, 0, kOwn);
  EXPECT_FALSE(Model().IsNowPlayerCanFirstHitBall(8));

  // The reset must reach both the model's count of potted balls and the physics bodies, so one
  // check is made on each.
  Say(MatchMessage::kHitServer, EB_HitServerDef{{.cTableNumExtra = kOwn, .cWhiteBallState = 1}, 0, /*cResetBalls=*/1});
  EXPECT_EQ(Model().InPocketBallNum(), 0);
  EXPECT_FALSE(Flow().Physics().Ball(1).IsDown());
}

TEST_F(EightBall, WhenTheClockRunsOutBothPlayersReportItAndTheShooterIsWarned) {
  for (const int8_t shooter : {kOwn, kOther}) {
    Say(MatchMessage::kHitServer, EB_HitServerDef{{.cTableNumExtra = shooter, .cShowSendTime = 10}});
    // Stops one second short of the 10 second clock. The further 2.2 seconds bring the total to
    // 11.2, past its end.
    RunFor(9);
    EXPECT_EQ(CountSent(MatchMessage::kTimeOut), 0);
    RunFor(2.2);
    // Taking the report also brings the count back to 0, which the second pass relies on for its
    // own check at 9 seconds.
    EXPECT_EQ(TakeSent<EB_HitTimeOutDef>(MatchMessage::kTimeOut).cNowPlayerTableNumExtra, shooter);
    EXPECT_EQ(Flow().m_gameAniLayer->IsShowingAni("timeOut"), shooter == kOwn);
  }
  // Two clocks ran out, but the other seat's does not count against the own player.
  EXPECT_EQ(Model().MyPlayer<EB_PlayerNode>()->TimeOutCount, 1);
}

TEST_F(EightBall, AnOpponentsImpossibleMessageIsDroppedWhole) {
  Turn(kOwn, 1);
  // A genuine shot by the own player serves as the template. With byte 12 set to the other seat it
  // becomes a valid shot of the opponent, and each damaged copy differs from it in one byte.
  Bytes shot = Shoot({1, 0}, 0.3f);
  shot[12] = kOther;
  Turn(kOther);
  const Vec3 before = Flow().Physics().Ball(0).Body.position;
  const auto changed = [&](size_t offset, uint8_t value) {
    Bytes copy = shot;
    copy[offset] = value;
    return copy;
  };
  // One case per kind of damage: a direction that is not a number, a body too short for its type,
  // a cue ball far off the table, infinite power, and three shot results with a changed byte. The
  // last flips all bits of its byte, so the value is sure to differ whatever the shot held.
  const std::pair<int, Bytes> cases[] = {
      {MatchMessage::kMoveStick,
       XConvert::ToByte(EB_MoveStickInfoDef{.cTableNumExtra = kOther, .f2StickDir = {NAN, 1}})},
      {MatchMessage::kMoveStick, XConvert::ToByte(MsgHeadDef{})},
      {MatchMessage::kMoveWhiteBall,
       XConvert::ToByte(EB_MoveWhiteBallInfoDef{.cTableNumExtra = kOther, .cMoveState = 2, .f2WhiteBallPos = {9, 0}})},
      {MatchMessage::kHitReq,
       XConvert::ToByte(EB_HitReqDef{.cTableNumExtra = kOther, .f2StickDir = {1, 0}, .fPowerPercent = INFINITY})},
      {MatchMessage::kHitResult, changed(14, 3)},
      {MatchMessage::kHitResult, changed(27, 0x7f)},
      {MatchMessage::kHitResult, changed(shot.size() - 12, shot[shot.size() - 12] ^ 0xff)},
  };
  // Empties the log first, so that each message below must account for exactly one error line.
  TakeLogged(LogLevel::Error);
  for (const auto& [type, message] : cases) {
    SayBytes(type, message);
    EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(HasSubstr("is dropped")));
  }
  // Dropped whole means that no part was applied: the cue ball has not moved, and the count is
  // still 1 from the own shot above.
  EXPECT_EQ(Flow().Physics().Ball(0).Body.position, before);
  EXPECT_EQ(Model().m_iTotalShootCount, 1);

  // Without its request a sound shot is still played, and the lock comes off after it.
  SayBytes(MatchMessage::kHitResult, shot);
  // Arrives while the opponent's shot is being replayed, so it is held back and opens when the
  // replay ends.
  Turn(kOwn);
  EXPECT_TRUE(RunUntil([&] { return Model().IsSelfNowShootPlayer(); }));
  EXPECT_TRUE(ReturnRecord().IsNil());
  // The watcher counts the other's shots too: the server knows a report on the clock by the count of shots.
  while (CountSent(EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG) > 1) TakeSent(EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG);
  // The older reports were taken away above, so this is the latest one. It counts the own shot and
  // the replayed one, 1 + 1 = 2.
  EXPECT_EQ(TakeSent<EB_HitTimeBeginDef>(EB_FactoryMessage::EB_HIT_TIME_BEGIN_MSG).ucNowTotalShootCount, 2);
}

TEST_F(EightBall, AnOpponentIsNotHeardOutOfTurnOrOutsideAGame) {
  const EB_MoveStickInfoDef move{.cTableNumExtra = kOther, .f2StickDir = {0, 1}};
  Turn(kOwn);
  TakeLogged(LogLevel::Error);
  Say(MatchMessage::kMoveStick, move);
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(HasSubstr("not their turn")));
  // The refused message must not have left anything behind that keeps the opponent's real turn
  // from opening.
  Turn(kOther);
  EXPECT_FALSE(Model().IsSelfNowShootPlayer()) << "nothing is locked";

  Result(match::AfterGame::kStay);
  TakeLogged(LogLevel::Error);
  Say(MatchMessage::kMoveStick, move);
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(HasSubstr("no game is running")));
}

TEST_F(EightBall, AGlideThatTheLinkInterruptsDoesNotMoveTheRestoredCueBall) {
  Turn(kOther, 3);
  TakeLogged(LogLevel::Info);
  Say(MatchMessage::kMoveWhiteBall,
      EB_MoveWhiteBallInfoDef{.cTableNumExtra = kOther, .cMoveState = 2, .f2WhiteBallPos = {0.2f, 0.3f}});
  // Proves that the glide was accepted. Had the message been dropped, the cue ball would stay put
  // and the test would pass without testing anything.
  EXPECT_THAT(TakeLogged(LogLevel::Info), testing::Contains("CallBack_WhiteBallSyncNetOK iMoveState = 2"));
  // Short enough to leave the glide under way when the link is replaced.
  RunFor(0.2);
  Flow().RetryConnect();
  Admit();
  Introduce(GameInfoNotifyType::ReConnected);
  EB_GameAgainLoginExtraDef snapshot;
  std::iota(snapshot.cBallIndex.begin(), snapshot.cBallIndex.end(), 1);
  snapshot.cIfWhiteBallFreeMove = 1;
  snapshot.f2WhiteBallPos = {-0.7f, 0};
  Say(Message::GAME_AGAIN_LOGIN_MSG, snapshot);
  // A glide that survived the snapshot would have a second to pull the ball towards x = 0.2, away
  // from the restored -0.7.
  RunFor(1);
  EXPECT_FLOAT_EQ(Flow().Physics().Ball(0).Body.position.x, -0.7f);
}

TEST_F(EightBall, ALostLinkIsRetriedAndTheSnapshotRestoresTheTable) {
  Turn(kOwn, 1);
  CutLink();
  ASSERT_TRUE(AwaitOutside([&] { return BoxText() == Text(Tips::networkUnstable); }, 0.01));
  // The wait covers the pause before the client tries again. Admit then answers the new link's
  // log-in, and the introduction marks it as a reconnection.
  RunFor(4.5);
  Admit();
  Introduce(GameInfoNotifyType::ReConnected);

  EB_GameAgainLoginExtraDef snapshot;
  snapshot.cNowShootPlayer = snapshot.cPlayerOfSmallNumBall = kOther;
  snapshot.cIfFristRealShoot = 1;
  snapshot.iTotalShootCount = 4;
  std::array<physics::EB_ObjectInfo, kBallCount> poses;
  // Positions travel as whole numbers, 20000 to one unit of the table: ball 0 gets -16000, which
  // is read back as -0.8, and ball 8 gets 0.
  for (int id = 0; id < kBallCount; ++id) poses[id].position = {static_cast<int16_t>(id * 2000 - 16000), 1150, 0};
  // This height marks a ball as potted, so 3 and 12 must end up on the track and not on the table.
  poses[3].position.y = poses[12].position.y = physics::EB_ObjectInfo::kPottedY;
  Say(Message::GAME_AGAIN_LOGIN_MSG, snapshot, poses);

  EXPECT_EQ(BoxText(), "");
  EXPECT_NEAR(Flow().Physics().Ball(0).Body.position.x, -0.8f, 1e-5);
  EXPECT_THAT(Flow().m_3DScene->GetTable()->BallsOnTrack(), ElementsAre(3, 12));
  // The other seat is the shooter and has the low balls, so the list is 1 to 7 without the potted
  // 3.
  EXPECT_THAT(Model().BallsOn(), ElementsAre(1, 2, 4, 5, 6, 7));
  // The model keeps both records: the game's start, and the table that was restored.
  EXPECT_EQ(Model().m_msgGameStart.cBallIndex.back(), 15);
  EXPECT_EQ(Model().m_msgGameAgainExtra.iTotalShootCount, 4);
}

TEST_F(EightBall, AStalledLinkIsClosedBeforeTheRetry) {
  ASSERT_EQ(OpenLinks(), 1u);
  InsideMsgUtil::SendInsideMsg(AG_GameDefine::TEST_NET_DELAY_TOO_LONG);
  RunFor(4.5);
  Admit();  // The retry's.
  // The retry has opened a link of its own, so a count of 1 means that the stalled one was closed
  // and not merely abandoned.
  EXPECT_EQ(OpenLinks(), 1u) << "the stalled link is still open";
}

using EightBallSeating = support::MatchTest;

// A link whose probes go unanswered can still bring what the server sends, here the start of the game. The link is
// given up all the same: the start would close the tip that retries, and its animation cannot run on the cleared
// screens.
TEST_F(EightBallSeating, WhatComesOverALinkThatHasBeenGivenUpIsDroppedUntilTheRetry) {
  // Stops before the game starts, unlike the other fixture, so that the start itself can be the
  // message that arrives too late.
  LoadScene(kEightBall);
  Admit();
  Introduce();
  InsideMsgUtil::SendInsideMsg(AG_GameDefine::TEST_NET_DELAY_TOO_LONG);
  const std::string unstable = GlobeText::GetBaseText(Tips::networkUnstable);
  ASSERT_EQ(BoxText(), unstable);
  EB_GameStartServerDef start;
  std::iota(start.cBallIndex.begin(), start.cBallIndex.end(), 1);
  Say(MatchMessage::kGameStart, start);
  // The tip is still up, which shows that the start did not close it. The error line below shows
  // that the message was dropped on purpose.
  EXPECT_EQ(BoxText(), unstable);
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(HasSubstr("given up")));

  RunFor(4.5);
  Admit();
  Introduce(GameInfoNotifyType::ReConnected);
  EB_GameAgainLoginExtraDef snapshot;
  // The client never took the start in, so the snapshot has to supply the order of the balls.
  snapshot.cBallIndex = start.cBallIndex;
  snapshot.cNowShootPlayer = kOwn;
  Say(Message::GAME_AGAIN_LOGIN_MSG, snapshot);
  Say(MatchMessage::kHitServer,
      EB_HitServerDef{{.cTableNumExtra = kOwn, .cWhiteBallState = 1, .cIfAfterAgainLogin = 1}});
  // The main screen must appear although no start was ever played, and the turn must open on it.
  EXPECT_TRUE(RunUntil([this] { return Flow().m_gameMainUI->IsShow() && Flow().Table().IsSelfNowShootPlayer(); }));
}

TEST_F(EightBall, TheBackgroundGivesUpTheLinkAndTooLongAStayEndsTheGame) {
  Turn(kOwn, 1);
  Engine::SetFocus(false);
  ASSERT_TRUE(AwaitOutside([&] { return !IsLinked(); }));
  // One frame that lasts 899 seconds. The client still logs in again afterwards, while 901 seconds
  // below end the module, so the limit lies between the two.
  RunFrame(899);
  Engine::SetFocus(true);
  Admit();

  Engine::SetFocus(false);
  RunFrame(901);
  Engine::SetFocus(true);
  EXPECT_EQ(ReturnRecord()["iBackScene"], Value(1));
}

TEST_F(EightBall, OnTheResultScreenAShortStayInTheBackgroundKeepsTheLink) {
  Result(match::AfterGame::kStay);
  Engine::SetFocus(false);
  RunFrame(4);
  Engine::SetFocus(true);
  RunFrames(5);
  // A new log-in request would mean that the link had been dropped and opened again.
  EXPECT_EQ(CountSent(Message::AUTHEN_REQ_MSG), 0);
  EXPECT_TRUE(Flow().m_gameResultManage->IsShow());
}

TEST_F(EightBall, ContinueStaysOrMovesAsTheResultSays) {
  // Removes the ready request of the first game, so the one taken after Continue must be new.
  TakeSent(Message::GAME_READY_REQ_MSG);
  Result(match::AfterGame::kStay);
  EXPECT_EQ(GdUtil::Player().iMoney, 5100);
  Continue(EB_GameDefine::kRegame);
  TakeSent(Message::GAME_READY_REQ_MSG);
  EXPECT_TRUE(Flow().m_matchLayer->IsShow());

  Result(match::AfterGame::kStay);
  Continue(EB_GameDefine::kChangeTable);
  // When the result lets the player stay, changing tables means asking to leave first. With
  // kAnotherTable below, the client asks for a new seat directly and clears its table.
  EXPECT_EQ(TakeSent<PlayerLeaveTableReqDef>(Message::GAME_LEAVE_TABLE_REQ_MSG).iLeaveState, 2);

  const int sitRequests = CountSent(Message::GAME_SIT_DOWN_REQ_MSG);
  Result(match::AfterGame::kAnotherTable);
  Continue(EB_GameDefine::kChangeTable);
  EXPECT_EQ(CountSent(Message::GAME_SIT_DOWN_REQ_MSG), sitRequests + 1);
  EXPECT_EQ(Model().GetTablePlayerNum(), 0);
}

// Pairs the result's code for what follows the game with the warning expected for it. An empty
// warning means that the player leaves without a box.
class EightBallExit : public EightBall, public testing::WithParamInterface<std::pair<int8_t, std::optional<Tips>>> {};

TEST_P(EightBallExit, ContinueLeavesWithTheRightWarning) {
  const auto [afterGame, warning] = GetParam();
  Result(afterGame, kOther);
  Continue(EB_GameDefine::kChangeTable);
  if (warning) {
    EXPECT_EQ(BoxText(), Text(*warning));
    // The link is closed while the box is still open, before the player answers it.
    EXPECT_TRUE(AwaitOutside([&] { return !IsLinked(); }));
    AnswerBox(true);
  }
  EXPECT_EQ(ReturnRecord()["iBackEventType"], Value(0));
}

// The tests are named after the first number of the pair: 2, 3 and 9.
INSTANTIATE_TEST_SUITE_P(Coins, EightBallExit,
                         testing::Values(std::pair(2, Tips::lackOfGoldRecharge), std::pair(3, Tips::higherGold),
                                         std::pair(9, std::nullopt)),
                         [](const auto& info) { return std::to_string(info.param.first); });

TEST_F(EightBall, CancellingTheExitBoxQuitsToo) {
  InsideMsgUtil::SendInsideMsg("exit");
  EXPECT_EQ(BoxText(), Text(Tips::connectFail));
  // The box offers a refusal, but both answers must end the module, so a record is expected here
  // too.
  AnswerBox(false);
  EXPECT_FALSE(ReturnRecord().IsNil());
}

TEST_F(EightBall, BeingHeldInAnotherGameReachesTheHost) {
  // The player is held in game 75, which is not this one, so the client cannot rejoin by itself
  // and hands the holder's ids to the host.
  Say(Message::AUTHEN_RES_MSG, AuthenResDef{.ErrorCode = 1, .GameID = 75, .ServerID = 7, .CenterServerID = 70});
  EXPECT_NO_THROW(Flow().HandleNetMsg(MatchMessage::kHitServer, {}, ""));  // Unheard, or it would be too short.
  AnswerBox(true);
  EXPECT_EQ(ReturnRecord()["iBackEventType"], Value(2));
  EXPECT_EQ(ReturnRecord()["iBlockCenterServerID"], Value(70));
}

TEST_F(EightBall, BeingHeldOnAKnownServerReconnectsThereWithoutABox) {
  GlobeData& data = GlobeData::GetInstance();
  HttpServerInfo holder = data.GetEnterServerInfo();
  holder.iGameID = kEightBall;
  // The holder is looked up by the reply's CenterServerID, hence 70 in both. The new log-in names
  // the reply's ServerID, 7.
  holder.iServerID = 70;
  data.AddServerInfo(holder);
  data.AddRoomTypeInfo({.iGameID = kEightBall});
  SayAndHangUp(Message::AUTHEN_RES_MSG, AuthenResDef{.ErrorCode = 1, .ServerID = 7, .CenterServerID = 70});
  RunFor(0.5);
  EXPECT_EQ(TakeSent<AuthenReqDef>(Message::AUTHEN_REQ_MSG).ServerID, 7);
  // The hang-up that follows the reply must not be taken for a reason to quit.
  EXPECT_EQ(Flow().MustQuitType, match::QuitType::QT_NONE);
}

TEST_F(EightBall, ReliefIsPaidAndThePlayerSitsAgain) {
  const int sitRequests = CountSent(Message::GAME_SIT_DOWN_REQ_MSG);
  // The body holds three numbers, of which the second is the relief times left and the third the
  // coins paid: 5000 + 300 = 5300.
  EB_HttpLogicCommand().HandleNetMsg(16, XConvert::ToByte(int32_t{0}, int32_t{2}, int32_t{300}), "");
  EXPECT_EQ(std::pair(GdUtil::Player().iMoney, GdUtil::Player().iRemainReliefTimes), std::pair(int64_t{5300}, 2));
  RunFor(3.5);
  // The new seat is not requested at once, so the count is read after a wait.
  EXPECT_EQ(CountSent(Message::GAME_SIT_DOWN_REQ_MSG), sitRequests + 1);
}

TEST_F(EightBall, AnExceptionEndsTheModuleWithWhatThePlayerHoldsAndWhy) {
  // Set to a value of its own, so that the record shows the player's current state and not a
  // default.
  GdUtil::Player().iRemainReliefTimes = 2;
  Guarded("a test", [] { throw Error("broken"); });
  const Value record = ReturnRecord();
  EXPECT_EQ(record["iBackScene"], Value(1));
  EXPECT_EQ(std::tuple(record["iUserID"], record["liMoney"], record["iRemainReliefTimes"]),
            std::tuple(Value(kOwnId), Value(5000), Value(2)));
  // The host gets two texts: one with the error code in the event's value, and the exception's own
  // message apart from it.
  EXPECT_THAT(*record["szBackEventValue"].If<std::string>(), HasSubstr("[Err A4]"));
  EXPECT_THAT(*record["errorMessage"].If<std::string>(), HasSubstr("broken"));
  TakeLogged(LogLevel::Exception);
}

// Needs no scene or socket. One log-in request queues two replies, and they are read in order: the
// admission first, then the game's rules with 30 seconds for a turn.
TEST(EightBallOffline, TheSingleServerAdmitsThePlayerAndGivesTheRules) {
  SingleDispatcher transport(std::make_shared<EB_SingleServer>());
  transport.SendMsg(AuthenReqDef{.UserID = 5}, Message::AUTHEN_REQ_MSG);
  EXPECT_EQ(XConvert::ToObject<AuthenResDef>(transport.GetMsg()->pMsg).UserID, 5);
  EXPECT_EQ(XConvert::ToObject<GameInfoResDef>(transport.GetMsg()->pMsg).SendCardTime, 30);
}

}  // namespace
}  // namespace games::eightball
