/*
 * Plays snooker frames in which the test speaks for the server: it says records to the client,
 * strikes shots through the fixture or the real stick, and then looks at the balls in the physics,
 * at the table model and at the bytes sent back. The model is a singleton and the balls belong to
 * the running match, so the steps of a test build on each other and their order counts. Most shots
 * are straight pots into a middle pocket, set up anew by placing both balls and then giving the
 * turn. Some tests also drop the link in the middle of a shot and check what is left over.
 */
#include <limits>
#include <numeric>

#include "framework/config/globe_text.h"
#include "framework/state/globe_data.h"
#include "games/match/flow/views.h"
#include "games/snooker/logic_mediator.h"
#include "games/snooker/send_msg.h"
#include "lua/behaviours/lua_behaviour.h"
#include "lua/classes/class_lua_global.h"
#include "physics/snooker_physics.h"
#include "tests/match_fixture/match_test.h"

namespace games::snooker {
namespace {

using match::MatchMessage;
using Message = SNK_FactoryMessage;

constexpr int8_t kOwn = 0, kOther = 1;
// The colours are numbered without a gap from the yellow, so a colour's spot and its reset flag
// have the index colour - kYellow: the pink is 15 - 11 = 4.
constexpr int kYellow = 11, kGreen = 12, kBlue = 14, kPink = 15, kBlack = 16;

class Snooker : public support::MatchTest {
 protected:
  void SetUp() override { StartGame(kSnooker); }

  // The ball on is 0 for a red, 1 for a colour after a red, and 2 to 7 for one colour by its
  // value.
  void Turn(int8_t seat, int8_t ballOn, int8_t state = 0) {
    Say(MatchMessage::kHitServer, SNK_HitServerDef{{.cTableNumExtra = seat, .cWhiteBallState = state}, ballOn});
  }
  static SNK_TableItem& Model() { return SNK_TableItem::Instance(); }
  // The table lies in the x-z plane, so the y of the result is the z of the world.
  Vec2 Place(int ball) const {
    const Vec3 position = Flow().Physics().Ball(ball).Body.position;
    return {position.x, position.z};
  }
  // Physics and model each keep their own record of a ball, and a colour is back only when both
  // agree and it lies within a millimetre-sized 1e-3 of its spot.
  bool IsOnItsSpot(int color) const {
    return !Flow().Physics().Ball(color).IsDown() && Model().IsBallOnTable(color) &&
           glm::distance(Place(color), physics::SnookerTable().spots[color - kYellow]) < 1e-3f;
  }

  /// Before a middle pocket, with that ball on. Gives the direction of the shot.
  Vec2 LineUp(int ball, int8_t ballOn) {
    // The first pocket that is not a corner will do, since the side it lies on decides the
    // direction below.
    const Vec2 pocket =
        std::ranges::find(physics::SnookerTable().pockets, false, &physics::PocketDescription::isCorner)->center;
    const Vec2 toward(0, pocket.y > physics::SnookerTable().clothCenter.y ? 1 : -1);
    // Object ball and cue ball stand 0.15 and 0.45 from the pocket on one line, so a straight shot
    // along the returned direction pots without any angle.
    Arrange(ball, pocket - toward * 0.15f);
    Arrange(0, pocket - toward * 0.45f);
    Turn(kOwn, ballOn);
    return toward;
  }
  /// Strikes, and leaves the shot to the frames that follow.
  bool BeginToPot(int ball, int8_t ballOn) {
    // Unlike Pot, this goes through the stick and PlayerShoot and runs no frames, so a test can
    // step in while the balls still roll.
    const Vec2 toward = LineUp(ball, ballOn);
    Flow().m_3DScene->GetStick()->SetAimDir({toward.x, 0, toward.y}, false, false);
    return Flow().PlayerShoot(0.17f, false);
  }
  /// Links again, and the server gives back the table with every ball in play.
  void ComeBackToTheTable() {
    // The steps follow the order of a session: link, admission, seats, and only then the snapshot,
    // which needs a table to restore.
    Flow().RetryConnect();
    Admit();
    Introduce(GameInfoNotifyType::ReConnected);
    SNK_GameAgainLoginExtraDef snapshot;
    // The rack must name each ball once, as a snapshot with a repeated index is dropped when the
    // cue ball is not free to move.
    std::iota(snapshot.cBallIndex.begin(), snapshot.cBallIndex.end(), 1);
    Say(AG_FactoryMessage::GAME_AGAIN_LOGIN_MSG, snapshot);
  }
  // The mask must equal the one bit, for the pink 1 << 15 = 0x8000, so a cue ball that follows
  // into the pocket fails too. A failed assertion here leaves only this helper, and the calling
  // test goes on.
  void Pot(int ball, int8_t ballOn) {
    ASSERT_EQ(XConvert::ToObject<SNK_HitResultInfoDef>(Shoot(LineUp(ball, ballOn), 0.17f)).uiIntoPocketInfo,
              1u << ball);
  }
};

TEST_F(Snooker, AColourComesBackUnlessItWasOnInItsOrder) {
  Pot(1, 0);
  EXPECT_FALSE(Model().IsBallOnTable(1));
  // The pink comes back both when a red was on and when any colour was, for reds are still on the
  // table.
  for (const int8_t ballOn : {0, 1}) {
    Pot(kPink, ballOn);
    EXPECT_TRUE(IsOnItsSpot(kPink)) << int{ballOn};
  }
  // Nine reds are left, each worth 1 and a black after it, 9 * 8 = 72; the colour due now may
  // bring 7 more, and the six colours at the end 2 + 3 + 4 + 5 + 6 + 7 = 27, together 106.
  EXPECT_EQ(Model().TableRemainMaxScore(), 8 * 9 + 7 + 27);

  // Without reds the colours go in their order, and the yellow, worth 2, is on.
  for (int red = 2; red <= 10; ++red) Arrange(red, std::nullopt);
  Pot(kGreen, 2);
  EXPECT_TRUE(IsOnItsSpot(kGreen));
  Pot(kYellow, 2);
  EXPECT_TRUE(Flow().Physics().Ball(kYellow).IsDown());
  // The 27 of the colours less the yellow's 2; the green that came back still counts.
  EXPECT_EQ(Model().TableRemainMaxScore(), 25);
}

TEST_F(Snooker, TheCueBallInHandIsHeldToTheDOnlyAfterItWasPotted) {
  // This place is beyond the head string, so it shows whether the turn moves the ball: state 3
  // must leave it exactly there, and state 2 must bring it behind the line.
  Arrange(0, Vec2(0.5f, 0));
  Turn(kOwn, 0, 3);
  EXPECT_FALSE(Flow().IsCueBallRestricted());
  EXPECT_EQ(Place(0).x, 0.5f);
  Turn(kOwn, 0, 2);
  EXPECT_TRUE(Flow().IsCueBallRestricted());
  EXPECT_LE(Place(0).x, physics::SnookerTable().headStringX + 1e-3f);
}

TEST_F(Snooker, ATieBringsBackTheBlack) {
  // With every object ball gone, only the draw can account for the black that is found on its spot
  // afterwards.
  for (int ball = 1; ball <= kBlack; ++ball) Arrange(ball, std::nullopt);
  Say(Message::SNK_GAME_DRAW_SERVER_MSG, MsgHeadDef{});
  Turn(kOwn, 7, 4);
  EXPECT_TRUE(IsOnItsSpot(kBlack));
  EXPECT_EQ(Model().TableRemainMaxScore(), 7);
}

TEST_F(Snooker, OnlyTheShooterMayMoveABallAndOnlyAColour) {
  const Vec2 place = physics::SnookerTable().clothCenter + Vec2(-0.2f, 0.2f);
  const auto move = [&](int ball, float x) {
    Say(Message::SNK_MOVE_COLOR_BALL_INFO_MSG,
        SNK_MoveColorBallInfoDef{
            .cTableNumExtra = kOther, .cMoveState = 2, .iBallID = ball, .f2ColorBallPos = {x, place.y}});
    // The count is checked first, so that ball 99 never reaches the physics as an index.
    return ball < kBallCount && glm::distance(Place(ball), place) < 1e-3f;
  };
  // The opponent is the sender throughout, so with the turn at the own seat even a good record for
  // a colour has to be refused.
  Turn(kOwn, 0);
  EXPECT_FALSE(move(kBlue, place.x));
  Turn(kOther, 0);
  EXPECT_FALSE(move(3, place.x));
  EXPECT_FALSE(move(99, place.x));
  for (const float x : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    // The result is of no use here, as a ball thrown to a bad place would also be far from the
    // wanted one; that the blue has kept its spot is the check.
    move(kBlue, x);
    EXPECT_TRUE(IsOnItsSpot(kBlue)) << x;
  }
  // The same record with a finite place succeeds, which shows that the refusals above were due to
  // the seat, the ball or the number.
  EXPECT_TRUE(move(kBlue, place.x));
}

TEST_F(Snooker, ASnapshotsFlaggedColoursAreJudgedByTheBallOnAndNotByAContactFromBeforeTheDrop) {
  struct Case {
    int8_t ballOn;
    std::vector<int> flagged, putBack;
  };
  // The colour on, potted alone, would stay down after the contact remembered from before the drop; forgotten, the
  // contact is none, and the colour comes back as the server's flag says.
  for (const auto& [ballOn, flagged, putBack] :
       {Case{6, {kPink}, {kPink}}, Case{6, {kPink, kBlue}, {kPink, kBlue}}, Case{2, {kPink}, {kPink}},
        Case{1, {kPink}, {kPink}}, Case{0, {kPink}, {kPink}}}) {
    Turn(kOwn, ballOn);
    // Remembered from a shot before the link was lost: the pink first, with the pink on.
    physics::SnookerPhysics::Instance()->SetFirstHitByNet(kPink);
    SNK_GameAgainLoginExtraDef snapshot;
    snapshot.cPlayerScore = {12, 30};
    snapshot.iTotalShootCount = 20;
    snapshot.cIfWhiteBallFreeMove = 1;
    snapshot.f2WhiteBallPos = {0.3f, 0};
    for (const int colour : flagged) snapshot.cColorBallResetState[colour - kYellow] = 1;
    std::array<physics::SNK_ObjectInfo, kBallCount> poses;
    // Every pose says potted, so a colour found on its spot can only have come there through its
    // flag.
    for (auto& pose : poses) pose.position.y = physics::SNK_ObjectInfo::kPottedY;
    Say(AG_FactoryMessage::GAME_AGAIN_LOGIN_MSG, snapshot, poses);
    for (const int colour : flagged) {
      EXPECT_EQ(IsOnItsSpot(colour), std::ranges::find(putBack, colour) != putBack.end())
          << int{ballOn} << " " << colour;
    }
    EXPECT_TRUE(Flow().Physics().Ball(kBlack).IsDown()) << "what is not flagged stays where the snapshot has it";
  }
  EXPECT_EQ(Model().ServerPlayer<SNK_PlayerNode>(kOther)->m_iGameScore, 30);
  // The model keeps both records: the frame's start, and the table that was restored.
  EXPECT_EQ(Model().m_msgGameStart.cBallIndex.back(), 16);
  EXPECT_EQ(Model().m_msgGameAgainExtra.iTotalShootCount, 20);

  // The snapshot's cue ball outlasts the turn that comes with it, and no later one.
  Turn(kOther, 6, 3);
  EXPECT_EQ(Place(0).x, 0.3f);
  // State 2 holds the cue ball to the D, on the negative side of the table, so the 0.3 of the
  // snapshot must have been given up.
  Turn(kOther, 6, 2);
  EXPECT_LT(Place(0).x, 0);
}

// A Lua behaviour on a pocket hears a potted colour come and go, and hears it go too when a lost link cuts the replay
// short while the colour is shown in the pocket.
TEST_F(Snooker, ALuaBehaviourOnAPocketHearsEachColourItTakesLeaveAgain) {
  lua::ClassLuaGlobal::Get()->LoadClass(R"(---@class PocketEar
    PocketEar = {}
    function PocketEar:Awake() self.heard = "" end
    function PocketEar:OnTriggerEnter(other) self.heard = self.heard .. "in " .. other.tag .. " " end
    function PocketEar:OnTriggerExit(other) self.heard = self.heard .. "out " .. other.tag .. " " end)");
  // Every pocket gets an ear and the texts are joined, so the test need not know which pocket
  // LineUp chose; the others add nothing.
  std::vector<Ref<lua::LuaBehaviour>> ears;
  for (const auto& pocket : Flow().Physics().GetObject().At("Pockets")->Children()) {
    ears.push_back(pocket->Add<lua::LuaBehaviour>());
    ears.back()->AttachLuaClass("PocketEar");
  }
  const auto heard = [&] {
    std::string all;
    for (const auto& ear : ears) all += ear->GetLuaInstance()->GetAs<std::string>("heard");
    return all;
  };

  Pot(kPink, 1);
  RunFrames(60);
  EXPECT_EQ(heard(), "in 15 out 15 ");

  ASSERT_TRUE(BeginToPot(kPink, 1));
  // The text still holds the first pot; waiting for the second "in" makes the link drop while the
  // colour is in the pocket, before its "out".
  ASSERT_TRUE(RunUntil([&] { return heard() == "in 15 out 15 in 15 "; }));
  ComeBackToTheTable();
  RunFrames(60);
  EXPECT_EQ(heard(), "in 15 out 15 in 15 out 15 ");
}

// The table's layers have their names in a snooker match too, where a script finds the layer of a ball by them.
TEST_F(Snooker, AScriptOnAPocketNamesTheLayerOfTheBallThatComes) {
  // The script turns the ball's layer number into a mask, 1 << layer, to compare it with the mask
  // of each name. It notes every name that matches, so two names for one layer would show.
  lua::ClassLuaGlobal::Get()->LoadClass(R"(---@class LayerEar
    LayerEar = {}
    local names = {"TableBottom", "TableBoard", "TablePocket", "CommBall", "WhiteBall", "NoVisible", "Ceiling",
                   "InPocketBall", "PocketHasBallIn", "InPocketBall2", "PocketHasBallIn2"}
    function LayerEar:Awake() self.heard = "" end
    function LayerEar:OnTriggerEnter(other)
      for _, name in ipairs(names) do
        if MonoExtension.NameToLayerMask(name) == 1 << other.layer then self.heard = self.heard .. name .. " " end
      end
    end)");
  std::vector<Ref<lua::LuaBehaviour>> ears;
  for (const auto& pocket : Flow().Physics().GetObject().At("Pockets")->Children()) {
    ears.push_back(pocket->Add<lua::LuaBehaviour>());
    ears.back()->AttachLuaClass("LayerEar");
  }
  Pot(kPink, 1);
  RunFrames(60);
  std::string heard;
  for (const auto& ear : ears) heard += ear->GetLuaInstance()->GetAs<std::string>("heard");
  EXPECT_EQ(heard, "CommBall ");
}

TEST_F(Snooker, ALinkLostDuringAReplayLeavesNoPotBehind) {
  ASSERT_TRUE(BeginToPot(kPink, 1));
  // Sent by hand with no frame in between, so both pots are surely reported before the link drops,
  // however far the balls have rolled.
  for (const int id : {kPink, 0}) InsideMsgUtil::SendInsideMsg(SNK_GameDefine::BALL_TO_POCKET_BOTTOM, id);
  ComeBackToTheTable();

  // Either of the two, if remembered, would bring the yellow back.
  Pot(kYellow, 2);
  EXPECT_TRUE(Flow().Physics().Ball(kYellow).IsDown());
}

TEST_F(Snooker, AShotCanBeSentAsTheStreamOrAsAListOfRecords) {
  // A real shot comes first, because both forms are built from the keyframes that it leaves in the
  // physics.
  Shoot(LineUp(kPink, 1), 0.17f);
  const auto& sender = *SNK_SendMsg::GetInstance();
  sender.SendHitResult_ByByte(Flow().Physics(), kPink, 3'000'000, 600'000);
  const Bytes stream = TakeSent(MatchMessage::kHitResult);
  sender.SendHitResult(kPink, 3'000'000, 600'000);
  EXPECT_EQ(TakeSent(MatchMessage::kHitResult), stream);
  const auto head = XConvert::ToObject<SNK_HitResultInfoDef>(stream);
  // Both times arrive in the head divided by 300,000: 3,000,000 gives 10 and 600,000 gives 2.
  EXPECT_EQ(std::pair(int{head.ucCalculateTime}, int{head.ucPureCalculateTime}), std::pair(10, 2));

  sender.SendHitResult_ByStruct(kPink);
  const Bytes records = TakeSent(MatchMessage::kHitResult);
  auto listed = XConvert::ToObject<SNK_HitResultInfoDef>(records);
  // The list leaves the total length at 0. The exchange checks that and fills in the stream's
  // value, so that the whole heads can be compared below.
  EXPECT_EQ(std::exchange(listed.uiTotalMsgLen, head.uiTotalMsgLen), 0u);
  listed.ucCalculateTime = head.ucCalculateTime;
  listed.ucPureCalculateTime = head.ucPureCalculateTime;
  EXPECT_EQ(XConvert::ToByte(listed), XConvert::ToByte(head)) << "the heads differ only in what the list lacks";
  // Both messages have a head of 32 bytes; the list goes on with one entry for each ball, followed
  // by its keyframes.
  ByteReader reader(std::span(records).subspan(32));
  for (int ball = 0; ball < kBallCount; ++ball) {
    const auto entry = XConvert::ToObject<physics::SNK_HRI_OneBallInfoDef>(reader);
    const size_t recorded = Flow().Physics().Ball(ball).GetMoveInfoArr().size();
    EXPECT_EQ(entry.iBallID, ball);
    // A ball has at most two keyframes in the list: five recorded give 2, one gives 1, and a ball
    // that never moved gives 0.
    EXPECT_EQ(entry.iInfoNum, static_cast<int>(std::min<size_t>(recorded, 2))) << ball;
    SNK_HRI_InfoDetailDef last;
    for (int kept = 0; kept < entry.iInfoNum; ++kept) last = XConvert::ToObject<SNK_HRI_InfoDetailDef>(reader);
    // A ball's last keyframe is where the stream leaves it, in the same units.
    const auto pose = XConvert::ToObject<physics::SNK_ObjectInfo>(std::span(stream).subspan(32 + 12 * ball));
    // Poses take 12 bytes each, so the pink's is at 32 + 12 * 15 = 212. A ball off the table is
    // left out, as its pose in the stream need not be its last keyframe.
    if (entry.iInfoNum > 0 && !pose.IsOffTable()) EXPECT_EQ(last.ballInfo, pose) << ball;
  }
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST_F(Snooker, ScoresArriveAndConcessionIsSent) {
  Say(Message::SNK_GAME_SCORE_INFO_MSG, SNK_ScoreInfoDef{{}, kOther, 25, 8});
  EXPECT_EQ(Model().ServerPlayer<SNK_PlayerNode>(kOther)->m_iGameScore, 25);
  InsideMsgUtil::SendInsideMsg(SNK_GameDefine::CLICK_SURRENDER, "");
  EXPECT_EQ(TakeSent<SNK_PlayerSurrenderDef>(Message::SNK_PLAYER_SURRENDER_MSG).cTableNumExtra, kOwn);
}

/// The game's own records count seats from 0, but the table's come from the framework and count from 1.
TEST_F(Snooker, TheTablesOwnRecordsCountSeatsFromOne) {
  Say(MatchMessage::kGameResult, SNK_GameResultServerDef{{.cIfLeaveTable = 0, .cWinPos = kOther}});
  // Seat 1 of the game is seat 2 here. The notice comes before the result panel is awaited, so the
  // mark must still be there once the panel shows.
  Say(AG_FactoryMessage::GAME_READY_NOTICE_MSG, GamePlayerReadyNoticeDef{.cTableNumExtra = kOther + 1});
  ASSERT_TRUE(RunUntil([&] { return Flow().m_gameResultManage->Panel().IsShow(); }));
  RunFor(1);
  EXPECT_TRUE(Flow().m_gameResultManage->Panel().GetObject().At("root/TX/tx_right/regame")->IsActive());
  EXPECT_EQ(Model().ServerPlayer<SNK_PlayerNode>(kOther)->IfReady, 1);
}

class SnookerContinue : public Snooker, public testing::WithParamInterface<std::pair<int, Tips>> {};

/// The room admits 1,000 to 5,000 coins, and the result has left 900.
TEST_P(SnookerContinue, ALevelsAwardDecidesWhetherThePlayerMayStay) {
  const auto [award, box] = GetParam();
  auto& record = GlobeData::GetInstance().GetOrbelUserLoginData();
  record.szRoomMinLimitedMoney = "1000";
  record.szRoomMaxLimitedMoney = "5000";
  // The money is listed by seat, so 900 is the own player's.
  Say(MatchMessage::kGameResult,
      SNK_GameResultServerDef{{.cIfLeaveTable = 2, .cWinPos = kOther, .liNewMoney = {900, 100}}});
  Say(AG_FactoryMessage::GAME_UPDATE_LV_NOTICE, PlayerUpdateLvdDef{.iAwardMoney = award});
  RunFor(5);
  InsideMsgUtil::SendInsideMsg(SNK_GameDefine::CLICK_CONTINUE, SNK_GameDefine::kChangeTable);
  EXPECT_EQ(BoxText(), GlobeText::GetBaseText(box));
}

// The sums are 950, 1,000 and 5,000: the lower limit itself still admits the player, while the
// upper one already counts as too much.
INSTANTIATE_TEST_SUITE_P(Coins, SnookerContinue,
                         testing::Values(std::pair(50, Tips::lackOfGoldGet), std::pair(100, Tips::loading),
                                         std::pair(4100, Tips::higherGold)),
                         [](const auto& info) { return std::to_string(info.param.first); });

}  // namespace
}  // namespace games::snooker
