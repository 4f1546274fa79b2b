// A server that sends, at each moment of a session, every message that a server sends: as it should be, cut short,
// with its counts and lengths at 0, -1 and 0x7FFFFFFF, and with floats that are not numbers. The player stays at the
// table, or leaves by the way out that the message itself means, or, for one that the session waits for and that is
// dropped, retries the link; nothing reaches the exception level.
#include <cstring>
#include <limits>
#include <numeric>

#include "framework/config/globe_text.h"
#include "framework/state/globe_data.h"
#include "games/eightball/private_room/records.h"
#include "games/match/flow/views.h"
#include "games/snooker/records.h"
#include "net/transport/dispatcher_util.h"
#include "tests/match_fixture/match_test.h"

namespace games::match {
namespace {

using Message = AG_FactoryMessage;
using namespace eightball;
using namespace snooker;

/// One message of one game, with the places in it of a count or length, and of floats.
struct Case {
  int type = 0;
  Bytes message;
  std::vector<size_t> counts;
  std::vector<size_t> floats;
  bool mayEnd = false;  ///< A whole one is a way out, as a kick-out is.
  /// Whole records whose numbers place or select what is not there: each is dropped like a short one.
  std::vector<Bytes> impossible = {};
};

/// A variant of a message, and whether it is whole, so that it may have its own effect.
struct Variant {
  std::string name;
  Bytes message;
  bool whole = true;
};

template <class T>
Bytes Patched(Bytes message, size_t offset, T value) {
  std::memcpy(message.data() + offset, &value, sizeof value);
  return message;
}

std::vector<Variant> VariantsOf(const Case& each) {
  std::vector<Variant> variants;
  const size_t size = each.message.size();
  for (const size_t length : {size_t{12}, 12 + (size - 12) / 2, size - 1}) {
    if (length < size && length >= sizeof(MsgHeadDef))
      variants.push_back(
          {fmt::format("cut to {}", length), Bytes(each.message.begin(), each.message.begin() + length), false});
  }
  for (const size_t offset : each.counts) {
    for (const int32_t count : {0, -1, std::numeric_limits<int32_t>::max()}) {
      variants.push_back({fmt::format("{} at {}", count, offset), Patched(each.message, offset, count)});
    }
  }
  for (const size_t offset : each.floats) {
    for (const float value : {NAN, INFINITY, -INFINITY}) {
      variants.push_back({fmt::format("{} at {}", value, offset), Patched(each.message, offset, value)});
    }
  }
  for (size_t index = 0; index < each.impossible.size(); ++index) {
    variants.push_back({fmt::format("impossible {}", index), each.impossible[index], false});
  }
  variants.push_back({"whole", each.message});
  return variants;
}

Bytes Of(const auto&... records) { return XConvert::ToByte(records...); }

/// Where a game's snapshot has its shot count and its floats.
struct SnapshotLayout {
  size_t shotCount;
  std::vector<size_t> floats;
};

/// The messages that both games have, in the layout of one.
template <class Start, class Snapshot, class Turn, class Result, class ShotHead>
void AddCommonOfGame(std::vector<Case>& cases, int8_t own, const SnapshotLayout& layout) {
  Start start;
  std::iota(start.cBallIndex.begin(), start.cBallIndex.end(), 1);
  Snapshot snapshot;
  snapshot.cBallIndex = start.cBallIndex;
  snapshot.cIfWhiteBallFreeMove = 1;
  snapshot.f2WhiteBallPos = {-0.7f, 0};
  Turn turn;
  turn.cTableNumExtra = static_cast<int8_t>(own + 1);
  Result result;
  result.cWinPos = own;
  Result withTips = result;
  withTips.cIfHaveTips = 1;

  // Seats 3 and 9 are past the table in both games.
  const auto withSeat = [](auto record, auto member, std::vector<int8_t> seats) {
    std::vector<Bytes> messages;
    for (const int8_t seat : seats) {
      record.*member = seat;
      messages.push_back(Of(record));
    }
    return messages;
  };
  Start twice = start, outside = start;
  twice.cBallIndex[1] = twice.cBallIndex[0];
  outside.cBallIndex.back() = static_cast<int8_t>(start.cBallIndex.size() + 1);
  Snapshot racked = snapshot, misracked = snapshot;
  racked.cIfWhiteBallFreeMove = misracked.cIfWhiteBallFreeMove = 0;
  misracked.cBallIndex[2] = misracked.cBallIndex[3];
  std::vector<Bytes> badSnapshots = withSeat(racked, &Snapshot::cNowShootPlayer, {3, 9});
  badSnapshots.push_back(Of(misracked));
  cases.push_back({.type = MatchMessage::kGameStart, .message = Of(start), .impossible = {Of(twice), Of(outside)}});
  cases.push_back({MatchMessage::kHitServer, Of(turn)});
  cases.push_back({.type = Message::GAME_AGAIN_LOGIN_MSG,
                   .message = Of(snapshot),
                   .counts = {layout.shotCount},
                   .floats = layout.floats,
                   .impossible = std::move(badSnapshots)});
  cases.push_back({MatchMessage::kGameResult, Of(result)});
  cases.push_back({MatchMessage::kGameResult, Of(withTips, GameResultExTipDef{})});

  // A shot whose keyframes are missing: at best it is dropped whole.
  const std::vector<physics::EB_ObjectInfo> poses(start.cBallIndex.size() + 1);
  ShotHead head;
  head.cTableNumExtra = static_cast<int8_t>(own + 1);
  head.ucInfoHeadLen = static_cast<uint8_t>(XConvert::GetObjectSize<ShotHead>());
  head.uiTotalMsgLen = static_cast<uint32_t>(Of(head).size() + Of(poses).size() - sizeof(int32_t));
  Bytes shot = Of(head);
  for (const auto& pose : poses) Append(shot, Of(pose));
  constexpr size_t kTotalLength = 24;
  cases.push_back({MatchMessage::kHitResult, shot, {kTotalLength}});
}

/// The messages that a server sends to both games, and to the one that is played.
std::vector<Case> Cases(bool snooker) {
  const int8_t own = snooker ? 0 : 1, other = own + 1;
  std::vector<Case> cases{
      {FactoryMessage::AUTHEN_RES_MSG, Of(AuthenResDef{.UserID = 11, .ErrorMessage = "ok"}), {56}},
      {FactoryMessage::COMMON_KICKOUT_MSG, Of(CommonClientResDef{.strErrorMsg = "bye"}), {16}, {}, true},
      {FactoryMessage::COMMON_KICKOUT_MSG,
       Of(CommonClientResDef{.iResult = CommonClientResDef::kNoticeOnly, .strErrorMsg = "note"}),
       {16}},
      {FactoryMessage::NETWORK_TEST_MSG, Of(NetWorkTestDef{})},
      {FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG,
       Of(CenterServerResDef{.iNum = 1}, ClientServerInfoDef{.iIP = 0x0100007f, .iPort = 1}),
       {12},
       {},
       true},
      {FactoryMessage::FD_CREATE_ROOM_RES_MSG, Of(FdCreateRoomRes{.ErrorMsg = "none"}), {32}},
      {FactoryMessage::ACTIVITY_INFO_CLINENT_MSG, Of(ActivityInfoToClientMsgDef{})},
      {FactoryMessage::ACT_GAME_BASE_TASK_MSG, Of(ActGameBaseTaskInfoMsgDef{.iState = 1})},
      {FactoryMessage::ACT_GAME_BASE_TIPS_MSG, Of(ActGameBaseTaskTipsMsgDef{})},
      {FactoryMessage::ACT_GAME_GET_LIBAO_MSG, Of(ActGameGetLiBaoMsgDef{})},
      {FactoryMessage::SERVICE_RELOAD_NOTICE, Of(MsgHeadDef{})},
      {Message::GAME_INFO_RES_MSG, Of(GameInfoResDef{.ResType = GameInfoNotifyType::ReConnected, .MinStartNum = 2})},
      {Message::GAME_PLAYER_INFO_MSG, Of(ClientPlayerInfoDef{.UserID = 22, .liMoney = 5000, .cServerTablePos = 2})},
      {Message::GAME_LEAVE_TABLE_MSG,
       Of(PlayerLeaveTableNoticeDef{.iLeaveState = LeaveState::DroppedOut, .iUserID = 22, .cTableNumExtra = 2})},
      {Message::GAME_READY_NOTICE_MSG, Of(GamePlayerReadyNoticeDef{.cTableNumExtra = 2})},
      {Message::GAME_SIT_DOWN_RES_MSG, Of(GameSitDownResDef{})},
      {Message::GAME_FACE_CHAT_MSG,
       Of(FaceChatMsgDef{.SenderPos = 1, .ChatType = GameChatType::Quick, .ChatIndex = 2})},
      {Message::GAME_UPDATE_LV_NOTICE, Of(PlayerUpdateLvdDef{.fNowExp = 3, .iAwardMoney = 10}), {}, {12}},
      {Message::GAME_REFRESH_USERINFO, Of(RefreshUserInfoResDef{.iUserID = 11, .liMoney = 6000})},
      {MatchMessage::kMoveStick, Of(MoveStickInfoDef{.cTableNumExtra = other, .f2StickDir = {0, 1}}), {}, {16, 20}},
      {MatchMessage::kMoveWhiteBall,
       Of(MoveWhiteBallInfoDef{.cTableNumExtra = other, .cMoveState = kBallPutDown, .f2WhiteBallPos = {0.2f, 0.3f}}),
       {},
       {16, 20, 24}},
      {MatchMessage::kHitReq,
       Of(HitReqDef{.cTableNumExtra = other, .f2StickDir = {1, 0}, .fPowerPercent = 0.3f}),
       {},
       {16, 20, 24, 28, 32}},
  };
  const auto add = [&](Case each) { cases.push_back(std::move(each)); };
  if (snooker) {
    AddCommonOfGame<SNK_GameStartServerDef, SNK_GameAgainLoginExtraDef, SNK_HitServerDef, SNK_GameResultServerDef,
                    SNK_HitResultInfoDef>(cases, own, {52, {44, 48, 56, 60, 64, 68, 72}});
    add({SNK_FactoryMessage::SNK_GAME_SCORE_INFO_MSG,
         Of(SNK_ScoreInfoDef{.cTableNumExtra = other, .cPlayerScore = 4})});
    add({SNK_FactoryMessage::SNK_GAME_DRAW_SERVER_MSG, Of(MsgHeadDef{})});
    add({SNK_FactoryMessage::SNK_PLAYER_SURRENDER_SERVER, Of(SNK_PlayerSurrenderServerDef{.cTableNumExtra = other})});
    add({SNK_FactoryMessage::SNK_MOVE_COLOR_BALL_INFO_MSG,
         Of(SNK_MoveColorBallInfoDef{
             .cTableNumExtra = other, .cMoveState = kBallPutDown, .iBallID = 12, .f2ColorBallPos = {0.1f, 0.1f}}),
         {20},
         {16, 24, 28}});
    add({SNK_FactoryMessage::SNK_SYNC_ALL_BALLS_POSITION, Of(SNK_SyncAllBallsPosition{})});
  } else {
    AddCommonOfGame<EB_GameStartServerDef, EB_GameAgainLoginExtraDef, EB_HitServerDef, EB_GameResultServerDef,
                    EB_HitResultInfoDef>(cases, own, {40, {32, 36, 44, 48, 52, 56, 60}});
    add({EB_FactoryMessage::EarlyDisbandResMsgType,
         Of(EbEarlyDisbandRes{.Status = EbEarlyDisbandRes::kAfterThisGame})});
    add({EB_FactoryMessage::FDTableHistoryResultNoticeMsgType,
         Of(EbHistoryResultNotice{.HistoryUsers = {{.UserId = 11, .Money = 5}}}),
         {32}});
  }
  return cases;
}

enum class Stage {
  BeforeAuthentication,
  Authenticated,
  Seated,
  GameStarted,
  OpponentsTurn,
  OpponentsReplay,
  OwnTurn,
  OwnShot,
  AfterResult,
};

class HostileServer : public support::MatchTest, public testing::WithParamInterface<std::tuple<int, Stage>> {
 protected:
  int Game() const { return std::get<0>(GetParam()); }
  bool IsSnooker() const { return Game() == kSnooker; }
  int8_t Seat(bool own) const { return static_cast<int8_t>((IsSnooker() ? 0 : 1) + (own ? 0 : 1)); }

  void Turn(bool own) {
    IsSnooker() ? Say(MatchMessage::kHitServer, SNK_HitServerDef{{.cTableNumExtra = Seat(own)}})
                : Say(MatchMessage::kHitServer, EB_HitServerDef{{.cTableNumExtra = Seat(own)}});
  }

  void Reach(Stage stage) {
    LoadScene(Game());
    if (stage == Stage::BeforeAuthentication) {
      TakeSent(Message::AUTHEN_REQ_MSG);
      return;
    }
    Admit();
    if (stage == Stage::Authenticated) return;
    Introduce();
    if (stage == Stage::Seated) return;
    const auto start = Cases(IsSnooker());
    SayBytes(MatchMessage::kGameStart, std::ranges::find(start, MatchMessage::kGameStart, &Case::type)->message);
    ASSERT_TRUE(RunUntil([this] { return Flow().m_gameMainUI->IsShow(); }));
    switch (stage) {
      case Stage::OpponentsTurn:
        return Turn(false);
      case Stage::OpponentsReplay: {
        Turn(true);
        Bytes shot = Shoot({1, 0}, 0.3f);
        shot[12] = static_cast<uint8_t>(Seat(false));
        Turn(false);
        SayBytes(MatchMessage::kHitResult, shot);
        return;
      }
      case Stage::OwnTurn:
        return Turn(true);
      case Stage::OwnShot:
        Turn(true);
        Flow().m_3DScene->GetStick()->SetAimDir({1, 0, 0}, false, false);
        RunFrame();
        InsideMsgUtil::SendInsideMsg(GameDefine::DRAG_TO_SHOOT, 0.6f);
        return;
      case Stage::AfterResult:
        Turn(true);
        IsSnooker() ? Say(MatchMessage::kGameResult, SNK_GameResultServerDef{{.cWinPos = Seat(true)}})
                    : Say(MatchMessage::kGameResult, EB_GameResultServerDef{{.cWinPos = Seat(true)}});
        RunFor(3);
        return;
      default:
        return;
    }
  }

  /// At the table, on a link, with no way out decided.
  bool Stays() {
    const auto transport = net::DispatcherUtil::GetDispatcher(GdUtil::GlobalParams().m_strMainKey);
    return ReturnRecord().IsNil() && MatchFlow::GetInstance() && Flow().MustQuitType == QuitType::QT_NONE &&
           transport && transport->IsConnect() && IsLinked();
  }

  /// What a message may change without the stage being another.
  auto Situation() {
    const MatchTable& table = Flow().Table();
    return std::tuple(table.GameState, table.m_iNowShootPlayer, table.MyServerTablePos, table.BasePoint,
                      Flow().m_gameResultManage->IsShow(), Flow().m_matchLayer->IsShow(), Stays());
  }
};

TEST_P(HostileServer, ThePlayerStaysOrLeavesByTheMessagesOwnWayOut) {
  const Stage stage = std::get<1>(GetParam());
  ASSERT_NO_FATAL_FAILURE(Reach(stage));
  // While a shot is in flight the lock holds messages back, until the replay ends: the clock stands still till then.
  const bool inFlight = stage == Stage::OpponentsReplay || stage == Stage::OwnShot;
  auto situation = Situation();
  for (const Case& each : Cases(IsSnooker())) {
    for (const Variant& variant : VariantsOf(each)) {
      if (Situation() != situation) {
        ASSERT_NO_FATAL_FAILURE(Reach(stage));
        situation = Situation();
      }
      SCOPED_TRACE(fmt::format("message {}, {}", each.type, variant.name));
      SayBytes(each.type, variant.message);
      RunFrame(inFlight ? 0 : kFrameSeconds);
      EXPECT_THAT(TakeLogged(LogLevel::Exception), testing::IsEmpty());
      // One that the session waits for gives up the link, and the tip retries; that is tested on its own.
      if (!variant.whole && BoxText() == GlobeText::GetBaseText(Tips::networkUnstable)) continue;
      if (!Stays()) EXPECT_TRUE(each.mayEnd && variant.whole) << "the player has left";
      if (!variant.whole) EXPECT_EQ(Situation(), situation) << "a message that is not whole has changed the table";
      if (HasFailure()) return;
    }
  }
  // What the lock has held back is heard now.
  RunFor(15);
  EXPECT_THAT(TakeLogged(LogLevel::Exception), testing::IsEmpty());
}

std::string CaseName(const testing::TestParamInfo<std::tuple<int, Stage>>& info) {
  constexpr const char* kStages[] = {"BeforeAuthentication", "Authenticated", "Seated",  "GameStarted", "OpponentsTurn",
                                     "OpponentsReplay",      "OwnTurn",       "OwnShot", "AfterResult"};
  return fmt::format("{}_{}", std::get<0>(info.param) == 37 ? "Snooker" : "EightBall",
                     kStages[static_cast<int>(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(EachGameAndStage, HostileServer,
                         testing::Combine(testing::Values(1009, 37),
                                          testing::Values(Stage::BeforeAuthentication, Stage::Authenticated,
                                                          Stage::Seated, Stage::GameStarted, Stage::OpponentsTurn,
                                                          Stage::OpponentsReplay, Stage::OwnTurn, Stage::OwnShot,
                                                          Stage::AfterResult)),
                         CaseName);

}  // namespace
}  // namespace games::match
