// A server that sends, in place of the record that the session waits for, one that is cut short, lies about a count or
// names a seat or ball that is not there, or a list of game servers with a count that means nothing, and then behaves.
// The link is given up and retried, and the player plays again; a server that never behaves is left through the
// network warning; and a private room's rule that is no rule ends the module through the exception hook.
#include <cstring>
#include <numeric>

#include "framework/config/globe_text.h"
#include "games/eightball/private_room/records.h"
#include "games/eightball/records.h"
#include "games/match/flow/views.h"
#include "games/snooker/records.h"
#include "tests/match_fixture/match_test.h"

namespace games::match {
namespace {

using Message = AG_FactoryMessage;
using testing::HasSubstr;

/// Where the session waits.
enum class Wait { ForAdmission, ForRules, ForSeat, ForStart, ForSnapshot, ForTurn, ForResult };

struct Case {
  Wait wait;
  std::string name;
  int type;
  Bytes message;
};

Bytes Of(const auto&... records) { return XConvert::ToByte(records...); }

Bytes Cut(Bytes message) {
  message.resize(message.size() - 1);
  return message;
}

template <class T>
Bytes Patched(Bytes message, size_t offset, T value) {
  std::memcpy(message.data() + offset, &value, sizeof value);
  return message;
}

/// The good records of one game, for the player at `own` on the wire of its turns.
template <class Start, class Snapshot, class Turn, class Result>
struct Records {
  explicit Records(int8_t own) : own(own) {
    std::iota(start.cBallIndex.begin(), start.cBallIndex.end(), 1);
    start.liPlayerMoney = {5000, 5000};
    snapshot.cBallIndex = start.cBallIndex;
    snapshot.cNowShootPlayer = own;
    snapshot.cIfWhiteBallFreeMove = 1;
    snapshot.f2WhiteBallPos = {-0.7f, 0};
    turn.cTableNumExtra = own;
    result.cWinPos = own;
  }

  /// `poses`: of every ball, as a snapshot after a shot carries them.
  std::vector<Case> Cases(size_t snapshotShotCount, const Bytes& poses) const {
    Start twice = start;
    twice.cBallIndex[1] = twice.cBallIndex[0];
    Snapshot elsewhere = snapshot;
    elsewhere.cNowShootPlayer = 9;
    Turn nobody = turn;
    nobody.cTableNumExtra = 9;
    Result withTips = result;
    withTips.cIfHaveTips = 1;
    const int32_t played = std::numeric_limits<int32_t>::max();
    return {
        {Wait::ForAdmission, "cut", Message::AUTHEN_RES_MSG, Cut(Of(AuthenResDef{.UserID = 11}))},
        {Wait::ForRules, "cut", Message::GAME_INFO_RES_MSG, Cut(Of(GameInfoResDef{.MinStartNum = 2}))},
        {Wait::ForSeat, "cut", Message::GAME_SIT_DOWN_RES_MSG, Cut(Of(GameSitDownResDef{}))},
        {Wait::ForStart, "cut", MatchMessage::kGameStart, Cut(Of(start))},
        {Wait::ForStart, "a ball twice", MatchMessage::kGameStart, Of(twice)},
        {Wait::ForSnapshot, "cut", Message::GAME_AGAIN_LOGIN_MSG, Cut(Of(snapshot))},
        {Wait::ForSnapshot, "shots without poses", Message::GAME_AGAIN_LOGIN_MSG,
         Patched(Of(snapshot), snapshotShotCount, played)},
        {Wait::ForSnapshot, "more shots than a game plays", Message::GAME_AGAIN_LOGIN_MSG,
         Patched(Of(snapshot, poses), snapshotShotCount, played)},
        {Wait::ForSnapshot, "no such seat", Message::GAME_AGAIN_LOGIN_MSG, Of(elsewhere)},
        {Wait::ForTurn, "cut", MatchMessage::kHitServer, Cut(Of(turn))},
        {Wait::ForTurn, "no such seat", MatchMessage::kHitServer, Of(nobody)},
        {Wait::ForResult, "cut", MatchMessage::kGameResult, Cut(Of(result))},
        {Wait::ForResult, "tips that are not there", MatchMessage::kGameResult, Of(withTips)},
    };
  }

  int8_t own;
  Start start;
  Snapshot snapshot;
  Turn turn;
  Result result;
};

using EightBallRecords = Records<eightball::EB_GameStartServerDef, eightball::EB_GameAgainLoginExtraDef,
                                 eightball::EB_HitServerDef, eightball::EB_GameResultServerDef>;
using SnookerRecords = Records<snooker::SNK_GameStartServerDef, snooker::SNK_GameAgainLoginExtraDef,
                               snooker::SNK_HitServerDef, snooker::SNK_GameResultServerDef>;

/// Every case, each also with a list of game servers that means nothing in place of the record.
std::vector<Case> AllCases(bool snooker) {
  std::vector<Case> cases =
      snooker ? SnookerRecords(0).Cases(52, Of(std::array<physics::SNK_ObjectInfo, snooker::kBallCount>{}))
              : EightBallRecords(1).Cases(40, Of(std::array<physics::EB_ObjectInfo, eightball::kBallCount>{}));
  const Bytes nowhere = Of(CenterServerResDef{.iNum = -3});
  for (const Wait wait : {Wait::ForAdmission, Wait::ForRules, Wait::ForSeat, Wait::ForStart, Wait::ForSnapshot,
                          Wait::ForTurn, Wait::ForResult}) {
    cases.push_back({wait, "no server", FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG, nowhere});
  }
  return cases;
}

class DroppedRecord : public support::MatchTest, public testing::WithParamInterface<int> {
 protected:
  bool IsSnooker() const { return GetParam() == kSnooker; }

  void SayStart() {
    IsSnooker() ? Say(MatchMessage::kGameStart, SnookerRecords(0).start)
                : Say(MatchMessage::kGameStart, EightBallRecords(1).start);
  }
  void SaySnapshot() {
    IsSnooker() ? Say(Message::GAME_AGAIN_LOGIN_MSG, SnookerRecords(0).snapshot)
                : Say(Message::GAME_AGAIN_LOGIN_MSG, EightBallRecords(1).snapshot);
  }
  void SayTurn() {
    IsSnooker() ? Say(MatchMessage::kHitServer, SnookerRecords(0).turn)
                : Say(MatchMessage::kHitServer, EightBallRecords(1).turn);
  }

  /// Up to the moment at which the session waits for the record.
  void Reach(Wait wait) {
    LoadScene(GetParam());
    if (wait == Wait::ForAdmission) return void(TakeSent(Message::AUTHEN_REQ_MSG));
    Admit();
    switch (wait) {
      case Wait::ForRules:
        return;
      case Wait::ForSeat:
        Say(Message::GAME_INFO_RES_MSG, GameInfoResDef{.ResType = GameInfoNotifyType::Normal, .MinStartNum = 2});
        TakeSent(Message::GAME_SIT_DOWN_REQ_MSG);
        return;
      case Wait::ForStart:
        return Introduce();
      case Wait::ForSnapshot:
        return Introduce(GameInfoNotifyType::ReConnected);
      default:
        Introduce();
        SayStart();
        ASSERT_TRUE(RunUntil([this] { return Flow().m_gameMainUI->IsShow(); }));
        SayTurn();
        ASSERT_TRUE(RunUntil([this] { return Flow().Table().IsSelfNowShootPlayer(); }));
    }
  }

  /// The server behaves from the next link on: the player is at the table again, on the own turn.
  void PlaysAgain(bool inGame) {
    Admit();
    if (inGame) {
      Introduce(GameInfoNotifyType::ReConnected);
      SaySnapshot();
    } else {
      Introduce();
      SayStart();
    }
    ASSERT_TRUE(RunUntil([this] { return Flow().m_gameMainUI->IsShow(); }));
    SayTurn();
    EXPECT_TRUE(RunUntil([this] { return Flow().Table().IsSelfNowShootPlayer() && BoxText().empty(); }));
    EXPECT_TRUE(ReturnRecord().IsNil());
  }
};

TEST_P(DroppedRecord, InPlaceOfTheOneAwaitedGivesUpTheLinkAndTheRetryPlaysOn) {
  for (const Case& each : AllCases(IsSnooker())) {
    SCOPED_TRACE(fmt::format("message {} while waiting ({}), {}", each.type, static_cast<int>(each.wait), each.name));
    ASSERT_NO_FATAL_FAILURE(Reach(each.wait));
    SayBytes(each.type, each.message);
    EXPECT_EQ(BoxText(), GlobeText::GetBaseText(Tips::networkUnstable));
    EXPECT_TRUE(AwaitOutside([this] { return !IsLinked(); }));
    EXPECT_THAT(TakeLogged(LogLevel::Error),
                testing::Contains(HasSubstr("cannot go on without message"))
                    .Times(each.type == FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG ? 0 : 1));
    // The tip retries after its three seconds.
    RunFor(3.5);
    ASSERT_NO_FATAL_FAILURE(
        PlaysAgain(each.wait == Wait::ForSnapshot || each.wait == Wait::ForTurn || each.wait == Wait::ForResult));
    if (HasFailure()) return;
  }
}

TEST_P(DroppedRecord, ListsOfNoServerThatComeTogetherGiveUpOneLinkAndTheRetryPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(Reach(Wait::ForTurn));
  const Bytes nowhere = Of(CenterServerResDef{.iNum = -3});
  for (int each = 0; each < 3; ++each) SendBytes(FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG, nowhere);
  SayBytes(FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG, nowhere);
  EXPECT_EQ(BoxText(), GlobeText::GetBaseText(Tips::networkUnstable));
  RunFor(3.5);
  ASSERT_NO_FATAL_FAILURE(PlaysAgain(true));
}

TEST_P(DroppedRecord, FromAServerThatNeverBehavesTheNetworkWarningLeadsOutWithThePlayersCoins) {
  LoadScene(GetParam());
  for (int link = 0; link < 4; ++link) {
    Admit();
    SayBytes(Message::GAME_INFO_RES_MSG, Cut(Of(GameInfoResDef{.MinStartNum = 2})));
    RunFor(3.5);
  }
  EXPECT_EQ(BoxText(), GlobeText::GetBaseText(Tips::networkException));
  EXPECT_TRUE(ReturnRecord().IsNil());
  const int64_t coins = GdUtil::Player().iMoney;
  AnswerBox(true);
  if (IsSnooker()) {
    // Snooker leaves for the billiards lobby, with what it would have told the host.
    EXPECT_TRUE(GdUtil::GetPlayer<MatchPlayer>()->m_dataBackLobby.data);
    return;
  }
  EXPECT_EQ(ReturnRecord()["iUserID"], Value(kOwnId));
  EXPECT_EQ(ReturnRecord()["liMoney"], Value(coins));
}

INSTANTIATE_TEST_SUITE_P(EachGame, DroppedRecord, testing::Values(1009, 37),
                         [](const auto& info) { return info.param == 37 ? "Snooker" : "EightBall"; });

using PrivateRoomRule = support::MatchTest;

TEST_F(PrivateRoomRule, WithFewerThanSixValuesEndsTheModuleThroughTheExceptionHook) {
  LoadScene(kPrivateRoom);
  Admit();
  eightball::EbFdGameInfoRes rules;
  rules.ResType = GameInfoNotifyType::SitDown;
  rules.MinStartNum = 2;
  rules.OwnerUserId = kOwnId;
  rules.RoomRule = "1,500,30";
  SendBytes(Message::GAME_INFO_RES_MSG, Of(rules));
  ASSERT_TRUE(AwaitOutside([this] { return !ReturnRecord().IsNil(); }, kFrameSeconds));
  EXPECT_THAT(TakeLogged(LogLevel::Exception), ElementsAre(HasSubstr("a room's rule has six values, not 3")));
  EXPECT_EQ(ReturnRecord()["szBackEventValue"], Value("Something wrong happened\nCheck the error detail!\n[Err A4]"));
  EXPECT_EQ(ReturnRecord()["iUserID"], Value(kOwnId));
}

}  // namespace
}  // namespace games::match
