// The game server's sessions and tables, message by message.

#include "games/eightball/private_room/records.h"
#include "games/snooker/records.h"
#include "net/socket/frames.h"
#include "net/socket/tcp_connection.h"
#include "standins/server/game/private_rooms.h"
#include "standins/server/game/sessions.h"
#include "standins/server/referee/match_referee.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace standins {
namespace {

using namespace framework;
using testing::ElementsAre;
using testing::IsEmpty;
using Message = AG_FactoryMessage;

// Summary has no case for these five types, so a client reports them as bare numbers: a result is
// heard as "40992". The answer to a disband request and the history notice are the two types after
// kDisband.
constexpr int kShot = 40980, kClockStarted = 40983, kStart = 40976, kResult = 40992, kDisband = 40993;
// The demo accounts have consecutive ids. The expected texts also rely on the first two being
// named Alex and Mira.
constexpr int kAlex = Accounts::kFirstId, kMira = kAlex + 1, kKofi = kAlex + 2;

/// A message's type, with the fields that tell it from others of that type.
std::string Summary(int type, ByteView bytes) {
  // The argument serves just to name the record type, since a generic lambda cannot be given its
  // type in angle brackets the way a function can.
  const auto as = [&]<class T>(T) { return XConvert::ToObject<T>(bytes); };
  switch (type) {
    case Message::AUTHEN_RES_MSG:
      return fmt::format("answer {}", as(AuthenResDef()).ErrorCode);
    case Message::COMMON_KICKOUT_MSG:
      return fmt::format("kick {}", as(CommonClientResDef()).iResult);
    case Message::GAME_INFO_RES_MSG:
      return fmt::format("info {}", as(GameInfoResDef()).ResType);
    case Message::GAME_READY_NOTICE_MSG:
      return fmt::format("ready {}", as(GamePlayerReadyNoticeDef()).cTableNumExtra);
    case Message::GAME_FACE_CHAT_MSG:
      return fmt::format("chat from {}", as(FaceChatMsgDef()).SenderPos);
    case Message::GAME_LEAVE_TABLE_MSG:
      return fmt::format("leave {}", as(PlayerLeaveTableNoticeDef()).iLeaveState);
    case Message::FD_CREATE_ROOM_RES_MSG:
      return fmt::format("room {}", as(FdCreateRoomRes()).RoomCode);
    case kDisband + 1:
      return fmt::format("disband {}", as(games::eightball::EbEarlyDisbandRes()).Status);
    case kDisband + 2: {
      const auto history = as(games::eightball::EbHistoryResultNotice());
      std::string text = fmt::format("{} games", history.TotalGameHands);
      for (const auto& user : history.HistoryUsers) text += fmt::format(", {} {}", user.Nickname, user.Money);
      return text;
    }
    case Message::GAME_PLAYER_INFO_MSG: {
      const auto player = as(ClientPlayerInfoDef());
      return fmt::format("{} at {}{}", player.szNickName, player.cServerTablePos, player.cIfReady ? " ready" : "");
    }
  }
  return std::to_string(type);
}

// A player reduced to a socket. It sends records as framed messages and turns what comes back into
// short texts that a test can compare in order. The latest message of each type is kept as bytes,
// for tests that need more of its fields.
class Client {
 public:
  explicit Client(uint16_t port) { m_connection.Connect({"127.0.0.1"}, port, std::chrono::seconds(20)); }

  void Send(int type, const Record auto& record) { SendBytes(type, XConvert::ToByte(record)); }
  void Send(int type) { Send(type, MsgHeadDef()); }
  void SendBytes(int type, Bytes message) {
    // The type goes into the message first and the frame round both. Heard undoes them in the
    // opposite order.
    LogicDataPack().Pack(message, type);
    m_connection.Send(m_frames.Pack(message, false));
  }

  /// What has come since the last call: all that precedes the echo of a probe, or "closed".
  std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    // The echo marks the point up to which the server has dealt with this client's messages. To
    // see what one client's message does to another, a test therefore calls Heard on the sender
    // first and on the other client after it; the other way round, the second client might be
    // asked too early.
    Send(Message::NETWORK_TEST_MSG, NetWorkTestDef());
    for (std::array<uint8_t, 1024> buffer;;) {
      // Whole messages already held are taken out before more bytes are read. Otherwise Receive
      // could wait for an echo that has already come. Part of a message stays in m_frames until
      // the rest arrives, even if that is in a later call.
      while (const auto message = m_frames.GetData()) {
        const int type = LogicDataPack().UnPack(*message);
        if (type == Message::NETWORK_TEST_MSG) return heard;
        heard.push_back(Summary(type, *message));
        m_last[type] = ToBytes(*message);
      }
      const size_t count = Receive(buffer);
      // Messages that came before the close are still reported, ahead of "closed".
      if (count == 0) return heard.push_back("closed"), heard;
      m_frames.PushData(ByteView(buffer).first(count));
    }
  }

  /// The latest of that type among those heard.
  template <class T>
  T Last(int type) const {
    // Throws when no such message has been heard. Messages stay here from one Heard to the next,
    // so an old one is returned if no newer one has come.
    return XConvert::ToObject<T>(m_last.at(type));
  }
  /// The latest result, and the words that follow it when it says so.
  template <class GameResult>
  std::pair<match::GameResultServerDef, std::optional<match::GameResultExTipDef>> LastResult() const {
    // One reader serves both records, because the words follow the result in the same message and
    // begin where the result ends. Returning the part that both games' results share lets one test
    // check either game.
    ByteReader reader(m_last.at(kResult));
    const auto result = XConvert::ToObject<GameResult>(reader);
    if (result.cIfHaveTips != 1) return {result, std::nullopt};
    return {result, XConvert::ToObject<match::GameResultExTipDef>(reader)};
  }

 private:
  /// A server that closes with the probe unread resets the connection.
  size_t Receive(std::span<uint8_t> buffer) try { return m_connection.Receive(buffer); } catch (const SocketError&) {
    // Counts as an ordinary end, so Heard says "closed" whichever way the connection went.
    return 0;
  }

  TcpConnection m_connection;
  DataPackDefault m_frames;
  std::map<int, Bytes> m_last;
};

/// Passes each shot to the other player.
struct RelayingReferee : Referee {
  explicit RelayingReferee(Table& table) : table(table) {}

  void Start() override { table.SendToBoth(kStart, MsgHeadDef()); }
  void Hear(int seat, int type, ByteView message) override { table.SendBytes(Table::Other(seat), type, message); }
  void Resume(int seat) override { table.Send(seat, Message::GAME_AGAIN_LOGIN_MSG, MsgHeadDef()); }
  void Forfeit(int) override {
    // Sent before the match ends, so that the players hear the result ahead of any notice of
    // leaving.
    table.SendToBoth(kResult, MsgHeadDef());
    table.EndMatch();
  }

  Table& table;
};

class GameTable : public support::EngineTest {
 protected:
  GameTable() {
    // Rooms are set up and looked up inside the servers' loop, where the sessions use them too.
    // This referee judges nothing, which leaves the tests of seating and returning free of the
    // rules of a game.
    servers.loop.Call(
        [&] { rooms.SetReferee(kEightBall, [](Table& table) { return std::make_unique<RelayingReferee>(table); }); });
  }

  // With tokenOf, the login carries another account's token under this user's id. The answer is
  // left unread, so the first Heard of the new client begins with it.
  std::unique_ptr<Client> LogIn(int user, int game = kEightBall, int tokenOf = 0) {
    auto client = std::make_unique<Client>(servers.loop.Call([&] { return rooms.FirstOf(game)->port; }));
    const auto token =
        servers.loop.Call([&] { return servers.Shared<Accounts>().Find(tokenOf ? tokenOf : user)->token; });
    client->Send(Message::AUTHEN_REQ_MSG, AuthenReqDef{.UserID = user, .UserToken = token});
    return client;
  }

  std::unique_ptr<Client> Seated(int user, int game = kEightBall) {
    auto client = LogIn(user, game);
    client->Send(Message::GAME_SIT_DOWN_REQ_MSG, GameSitDownReqDef());
    // Waits until the player is seated, so that seats are given in the order of the calls, and
    // drops what was said on the way.
    client->Heard();
    return client;
  }

  void StartMatch(int game = kEightBall) {
    // Alex is seated first and therefore breaks; the tests count on it.
    alex = Seated(kAlex, game);
    mira = Seated(kMira, game);
    for (Client* client : {alex.get(), mira.get()}) {
      client->Send(Message::GAME_READY_REQ_MSG);
      client->Heard();
    }
    // Mira's readiness starts the match after Alex has last listened. Hearing him again clears the
    // opening messages, so that a test begins with nothing waiting for either player, and Last
    // already knows the first turn.
    alex->Heard();
  }

  /// Until every timer of the servers that is due by now has run: they run in the order of their times.
  void RunDueTimers() {
    std::promise<void> ran;
    // A timer with no delay sorts behind those already due, so once it has run, they have too. The
    // wait also keeps the promise alive until the timer has used it.
    const Timer last = servers.loop.Call([&] { return servers.loop.After(0, [&] { ran.set_value(); }); });
    ran.get_future().wait();
  }

  /// Until the server has dealt with it.
  void HangUp(std::unique_ptr<Client>& client) {
    // Counted before the client goes, since the server may drop the link at once. The client must
    // still be linked, or the count would never fall. Afterwards the pointer is empty and needs a
    // new client before it is used.
    const size_t links = servers.game.Links().size();
    client.reset();
    ASSERT_TRUE(AwaitOutside([&] { return servers.game.Links().size() < links; }));
  }

  Servers servers;
  Rooms& rooms = servers.Shared<Rooms>();
  std::unique_ptr<Client> alex, mira;
};

TEST_F(GameTable, SeatsTwoPlayersInTheOrderThatClientsNeed) {
  alex = Seated(kAlex);
  alex->Send(Message::GAME_READY_REQ_MSG);
  EXPECT_THAT(alex->Heard(), IsEmpty()) << "nobody is ready alone";

  mira = LogIn(kMira);
  EXPECT_THAT(mira->Heard(), ElementsAre("answer 0", "info 0"));
  mira->Send(Message::GAME_SIT_DOWN_REQ_MSG, GameSitDownReqDef());
  mira->Send(Message::GAME_READY_REQ_MSG);
  // The seat that the sender claims is replaced by the real one: 99 arrives as 1, which is Mira,
  // for chat counts seats from 0 while the player records count from 1.
  mira->Send(Message::GAME_FACE_CHAT_MSG, FaceChatMsgDef{.SenderPos = 99});
  EXPECT_THAT(mira->Heard(), ElementsAre("40969", "info 2", "Mira at 2", "Alex at 1", "ready 2", "chat from 1"));
  alex->Send(Message::GAME_READY_REQ_MSG);
  // The match starts on the second readiness, after both players have been told of it.
  EXPECT_THAT(alex->Heard(), ElementsAre("Mira at 2", "ready 2", "chat from 1", "ready 1", "40976"));

  // The client is a temporary that hangs up at the end of the statement, so Alex must hear neither
  // the arrival nor the departure.
  Seated(kKofi);
  EXPECT_THAT(alex->Heard(), IsEmpty()) << "a third player gets another table";
}

TEST_F(GameTable, AWrongTokenIsRefusedAndDisturbsNobody) {
  alex = Seated(kAlex);
  // The user is already seated on another connection. The refused login must not push that one
  // out, which the last check of this test confirms.
  EXPECT_THAT(LogIn(kAlex, kEightBall, kMira)->Heard(), ElementsAre("answer 2", "closed"));

  Client stranger(servers.game.Port());
  stranger.Send(Message::GAME_SIT_DOWN_REQ_MSG, GameSitDownReqDef());
  // Before a login, a request to sit is passed over without an answer, though the probe is still
  // echoed. A login without its record closes the connection.
  EXPECT_THAT(stranger.Heard(), IsEmpty());
  stranger.Send(Message::AUTHEN_REQ_MSG);
  EXPECT_THAT(stranger.Heard(), ElementsAre("closed"));
  EXPECT_THAT(alex->Heard(), IsEmpty());
}

// A client may remember a demo player's token from an earlier run, and log in with it then.
TEST(GameServer, KeepsTheDemoPlayersTokensInItsDataFolderFromOneRunToTheNext) {
  const support::TempFolder folder;
  const auto answer = [](Servers& servers, int user, const std::string& token) {
    Client client(servers.game.Port());
    client.Send(Message::AUTHEN_REQ_MSG, AuthenReqDef{.UserID = user, .UserToken = token});
    return client.Heard().at(0);
  };
  const auto tokenOf = [](Servers& servers, int user) {
    return servers.loop.Call([&] { return servers.Shared<Accounts>().Find(user)->token; });
  };
  std::string alexToken, miraToken;
  {
    // The block ends the first run before the second opens the same folder, so the second has to
    // take the tokens from there.
    Servers first({.dataFolder = folder.Path()});
    alexToken = tokenOf(first, kAlex);
    miraToken = tokenOf(first, kMira);
  }
  Servers second({.dataFolder = folder.Path()});
  EXPECT_EQ(answer(second, kAlex, alexToken), "answer 0");
  EXPECT_EQ(answer(second, kMira, miraToken), "answer 0");
  // A token counts for its own user alone, even when it is valid for somebody else.
  EXPECT_EQ(answer(second, kAlex, miraToken), "answer 2");
  // Keeps just the group's bits, which must all be clear: mode 0600 would pass and 0640 would not.
  EXPECT_EQ(std::filesystem::status(folder / "tokens").permissions() & std::filesystem::perms::group_all,
            std::filesystem::perms::none);

  // Without a data folder the servers make tokens of their own, so one from another run is
  // refused.
  Servers elsewhere;
  EXPECT_NE(tokenOf(elsewhere, kAlex), alexToken);
  EXPECT_EQ(answer(elsewhere, kAlex, alexToken), "answer 2");
}

TEST_F(GameTable, KeepsTheSeatOfAPlayerWhoDropsOutOfAMatch) {
  StartMatch();
  HangUp(mira);
  // While the match holds her seat, a login to the other game is refused, and the refusal does not
  // cost her the seat.
  EXPECT_THAT(LogIn(kMira, kSnooker)->Heard(), ElementsAre("answer 1", "closed"));
  mira = LogIn(kMira);
  mira->Send(kShot);
  // A returning player is seated without asking, still ready, and then gets the referee's resume
  // message, 40967. Her shot is not sent back to her.
  EXPECT_THAT(mira->Heard(), ElementsAre("answer 0", "info 1", "Mira at 2 ready", "Alex at 1 ready", "40967"));
  // Alex hears of the drop as 1 and of the return as -1.
  EXPECT_THAT(alex->Heard(), ElementsAre("leave 1", "leave -1", "40980"));

  const auto secondDevice = LogIn(kMira);
  EXPECT_THAT(secondDevice->Heard(), testing::Contains("40967"));
  // The newest login takes the seat, and the older connection is told why before it is closed.
  EXPECT_THAT(mira->Heard(), ElementsAre("kick 1", "closed"));
}

TEST_F(GameTable, StayingAwayForfeitsTheMatchAndFreesTheSeat) {
  StartMatch();
  HangUp(mira);
  EXPECT_THAT(alex->Heard(), ElementsAre("leave 1"));
  // One second more than a table waits for an absent player.
  RunFrame(Table::kLongestAbsence + 1);
  std::vector<std::string> heard;
  // Heard empties what it returns, so the messages are kept from the very call that ends the wait.
  // Calling it again for the check would find nothing.
  ASSERT_TRUE(AwaitOutside([&] { return !(heard = alex->Heard()).empty(); }));
  EXPECT_THAT(heard, ElementsAre("40992", "leave 0"));

  const auto kofi = LogIn(kKofi);
  kofi->Send(Message::GAME_SIT_DOWN_REQ_MSG, GameSitDownReqDef());
  // Kofi gets the seat beside Alex, which shows that the forfeit has freed it.
  EXPECT_THAT(kofi->Heard(), testing::Contains("Alex at 1"));
}

TEST_F(GameTable, ChangingTableTellsBoth) {
  alex = Seated(kAlex);
  mira = Seated(kMira);
  mira->Send(Message::GAME_LEAVE_TABLE_REQ_MSG, PlayerLeaveTableReqDef{.iLeaveState = LeaveState::ChangeTable});
  EXPECT_THAT(mira->Heard(), ElementsAre("leave 2"));
  // Alex had not listened since Mira sat down, so her arrival comes first.
  EXPECT_THAT(alex->Heard(), ElementsAre("Mira at 2", "leave 2"));
}

TEST_F(GameTable, RefusesKicksAndRedirectsWhenTold) {
  // The numbers for refusing and kicking reach the client as they are. A redirect to another port
  // sends one message and no answer to the login, while a redirect to the server's own port leaves
  // the login as usual.
  const std::pair<SessionFaults, std::vector<std::string>> cases[] = {
      {{.refuse = 5}, {"answer 5", "closed"}},
      {{.kick = 3}, {"answer 0", "info 0", "kick 3", "closed"}},
      {{.redirect = 9}, {"65298"}},
      {{.redirect = servers.game.Port()}, {"answer 0", "info 0"}},
  };
  for (const auto& [faults, heard] : cases) {
    servers.Shared<Sessions>().SetFaults(faults);
    EXPECT_EQ(LogIn(kAlex)->Heard(), heard);
  }
}

/// With the games' own referees. Alex breaks.
class RefereedTable : public GameTable {
 protected:
  using Game = match::MatchMessage;

  RefereedTable() {
    // The base class has already set the relaying referee by now, so this has to come second to
    // take its place.
    servers.loop.Call([&] { AddReferees(servers); });
  }
};

TEST_F(RefereedTable, RelaysOnlyWhatTheShooterSendsUnderTheirOwnSeat) {
  // Eight-ball counts seats from 1 in its messages and snooker from 0, so Alex is 1 in the one and
  // 0 in the other, and Mira is one more.
  for (const auto& [game, seat] : {std::pair<int, int8_t>{kEightBall, 1}, {kSnooker, 0}}) {
    StartMatch(game);
    const int8_t otherSeat = seat + 1;
    // It is not Mira's turn, so neither a message under her own seat nor one under Alex's may
    // pass. Hearing her afterwards makes sure that the server has dealt with both before Alex
    // begins.
    mira->Send(Game::kMoveStick, match::MoveStickInfoDef{.cTableNumExtra = otherSeat});
    mira->Send(Game::kMoveStick, match::MoveStickInfoDef{.cTableNumExtra = seat});
    mira->Heard();
    alex->Send(Game::kMoveStick, match::MoveStickInfoDef{.cTableNumExtra = otherSeat});
    // The test panel's two.
    alex->Send(Game::kHitReq, match::HitReqDef{});
    alex->Send(Game::kHitResult, match::HitResultInfoDef{.cFirstHitIndex = -1});
    // The one message of the five sent by Alex that may pass, since it carries his own seat and a
    // power above zero.
    alex->Send(Game::kHitReq, match::HitReqDef{.cTableNumExtra = seat, .fPowerPercent = 1});
    EXPECT_THAT(alex->Heard(), IsEmpty());
    EXPECT_THAT(mira->Heard(), ElementsAre("40980"));

    // Leaving in mid-match ends it, and both players then hang up, so that the next game starts at
    // an empty table.
    alex->Send(Message::GAME_LEAVE_TABLE_REQ_MSG, PlayerLeaveTableReqDef());
    EXPECT_THAT(alex->Heard(), ElementsAre("40992", "leave 0"));
    HangUp(alex);
    HangUp(mira);
  }
}

TEST_F(RefereedTable, ATimeOutCountsOnceAndTheThirdLoses) {
  using namespace games::eightball;
  StartMatch();
  // Alex runs out on the first, third and fifth turns and Mira on the two between. Both clients
  // report each time-out, so counting every report would give Alex four by the third turn and end
  // the match too soon.
  for (const int8_t shooter : {1, 2, 1, 2, 1}) {
    const auto turn = alex->Last<EB_HitServerDef>(Game::kHitServer);
    EXPECT_EQ(std::pair(turn.cTableNumExtra, turn.cWhiteBallState), std::pair(shooter, int8_t{1}));
    for (int8_t seat = 1; Client * client : {alex.get(), mira.get()}) {
      // Each client reports under its own seat, 1 and then 2, but names the same shooter.
      client->Send(Game::kTimeOut, EB_HitTimeOutDef{{}, seat++, shooter});
      client->Heard();
    }
    // Mira reports after Alex has listened. He listens once more, so that Last gives him the new
    // turn at the top of the loop.
    alex->Heard();
  }
  const auto result = alex->Last<EB_GameResultServerDef>(Game::kGameResult);
  EXPECT_EQ(std::tuple(result.cWinPos, result.cLossType, result.cEndWithFoul), std::tuple(2, 4, 1));
  EXPECT_THAT(result.liMoneyResult, ElementsAre(-100, 100));
}

// The shooter's clock may run slower than the server's, and a shot taken in it would come too late to be judged: the
// shooter's table is put back to the server's before the next turn.
TEST_F(RefereedTable, ATurnThatNobodyReportsOnIsEndedByTheServerWhichPutsTheShootersTableBack) {
  StartMatch();
  alex->Heard();
  mira->Heard();
  // One second past the 30 s clock and the 30 s that the server adds to it.
  Clock::Advance(61);
  std::vector<std::string> alexHeard, miraHeard;
  ASSERT_TRUE(AwaitOutside([&] {
    // The messages may come over several rounds and Heard gives each just once, so they are
    // gathered until both players have theirs.
    std::ranges::copy(alex->Heard(), std::back_inserter(alexHeard));
    std::ranges::copy(mira->Heard(), std::back_inserter(miraHeard));
    return alexHeard.size() >= 2 && !miraHeard.empty();
  }));
  EXPECT_THAT(alexHeard, ElementsAre("40967", "40977"));
  EXPECT_THAT(miraHeard, ElementsAre("40977"));
  const auto turn = alex->Last<games::eightball::EB_HitServerDef>(Game::kHitServer);
  // The turn passes to Mira, marked as following a foul and, for Alex, as coming after a return to
  // the table.
  EXPECT_EQ(std::tuple(turn.cTableNumExtra, turn.cHitState, turn.cIfAfterAgainLogin), std::tuple(2, 1, 1));
  EXPECT_EQ(alex->Last<games::eightball::EB_GameAgainLoginExtraDef>(Message::GAME_AGAIN_LOGIN_MSG).cNowShootPlayer, 2);
}

/// A shot of eight-ball, seat counted from 1, that sends four balls to a cushion.
Bytes EightBallShot(int8_t seat, int8_t firstHit, uint32_t potted = 0) {
  // A header followed by one pose for each ball. The potted balls are a mask by number, so 1 << 8
  // pots the eight. The first hit is also used as a shift count here and must not be negative.
  games::eightball::EB_HitResultInfoDef head;
  head.cTableNumExtra = seat;
  head.ucInfoHeadLen = static_cast<uint8_t>(XConvert::GetObjectSize<games::eightball::EB_HitResultInfoDef>());
  head.cFirstHitIndex = firstHit;
  head.uiIntoPocketInfo = potted;
  head.uiHitBoardState = 1 << firstHit;
  head.HitBoardCount = 4;
  Bytes poses;
  for (int ball = 0; ball < games::eightball::kBallCount; ++ball)
    Append(poses, XConvert::ToByte(physics::EB_ObjectInfo()));
  // Counts the header as well as the poses, so it can be set only once the poses are built, and
  // before the header is turned into bytes.
  head.uiTotalMsgLen = static_cast<uint32_t>(head.ucInfoHeadLen + poses.size());
  Bytes shot = XConvert::ToByte(head);
  Append(shot, poses);
  return shot;
}

/// Alex's break, which pots nothing, so that Mira plays next.
Bytes BreakThatPotsNothing() { return EightBallShot(1, 1); }

/// A shot of snooker, seat counted from 0.
Bytes SnookerShot(int8_t seat, int8_t firstHit, uint32_t potted = 0) {
  // Laid out like the eight-ball shot, with the shared header and snooker's number of balls. In
  // the mask, 1 is the cue ball.
  match::HitResultInfoDef head;
  head.cTableNumExtra = seat;
  head.ucInfoHeadLen = static_cast<uint8_t>(XConvert::GetObjectSize<match::HitResultInfoDef>());
  head.cFirstHitIndex = firstHit;
  head.uiIntoPocketInfo = potted;
  Bytes poses;
  for (int ball = 0; ball < games::snooker::kBallCount; ++ball)
    Append(poses, XConvert::ToByte(physics::EB_ObjectInfo()));
  head.uiTotalMsgLen = static_cast<uint32_t>(head.ucInfoHeadLen + poses.size());
  Bytes shot = XConvert::ToByte(head);
  Append(shot, poses);
  return shot;
}

// The server ends a turn 30 s after the 30 s clock, which leaves room for the replay. One who comes back in their turn
// is shown what is left of the clock, but 5 s at the least, or the whole clock when it had not started; its end and
// the same room must come before the server's.
TEST_F(RefereedTable, APlayerWhoComesBackInTheirTurnMayShootUntilTheClockTheyAreShownAndTheRoomAfterItHaveRunOut) {
  using games::eightball::EB_HitServerDef;
  // Coming back at 55 s, Alex is shown 5 s and shoots 34 s later, at 89 s, one second inside 55 +
  // 5 + 30. With the clock not started he is shown 0, which stands for the whole clock, and shoots
  // at 109 s, one second inside 50 + 30 + 30.
  const struct {
    bool clockStarted;
    double away;  ///< Seconds into the turn.
    int clockShown;
    double shotAfter;  ///< Seconds after the return.
  } cases[] = {{true, 55, 5, 5 + 30 - 1}, {false, 50, 0, 30 + 30 - 1}};
  for (const auto& [clockStarted, away, clockShown, shotAfter] : cases) {
    StartMatch();
    if (clockStarted) alex->Send(kClockStarted, match::HitTimeDef{{}, 1, 1, 0});
    alex->Heard();
    Clock::Advance(away);
    HangUp(alex);
    alex = LogIn(kAlex);
    EXPECT_THAT(alex->Heard(), testing::Contains("40977"));
    const auto turn = alex->Last<EB_HitServerDef>(Game::kHitServer);
    EXPECT_EQ(std::tuple(turn.cTableNumExtra, turn.cIfAfterAgainLogin, turn.cShowSendTime),
              std::tuple(1, 1, clockShown));
    mira->Heard();

    Clock::Advance(shotAfter);
    // Lets an end that the server has set too early happen before the shot is sent. Without this
    // the shot might overtake it and the test would pass by luck.
    RunDueTimers();
    alex->SendBytes(Game::kHitResult, BreakThatPotsNothing());
    alex->Heard();
    EXPECT_THAT(mira->Heard(), ElementsAre("40981", "40977")) << "the shot was taken " << away + shotAfter << " s in";
    const auto next = mira->Last<EB_HitServerDef>(Game::kHitServer);
    // A state of 0 shows that the turn passed through the shot itself, not through a time-out.
    EXPECT_EQ(std::tuple(next.cTableNumExtra, next.cHitState), std::tuple(2, 0));

    alex->Send(Message::GAME_LEAVE_TABLE_REQ_MSG, PlayerLeaveTableReqDef());
    alex->Heard();
    HangUp(alex);
    HangUp(mira);
  }
}

TEST_F(RefereedTable, ATurnThatAPlayerCameBackToIsStillEndedByTheServer) {
  StartMatch();
  alex->Send(kClockStarted, match::HitTimeDef{{}, 1, 1, 0});
  alex->Heard();
  Clock::Advance(55);
  HangUp(alex);
  alex = LogIn(kAlex);
  alex->Heard();
  mira->Heard();
  // One second beyond the 5 s shown and the 30 s after it, where the test before this one shoots
  // one second short of them.
  Clock::Advance(5 + 30 + 1);
  ASSERT_TRUE(AwaitOutside([&] { return !mira->Heard().empty(); }));
  const auto turn = mira->Last<games::eightball::EB_HitServerDef>(Game::kHitServer);
  EXPECT_EQ(std::tuple(turn.cTableNumExtra, turn.cHitState), std::tuple(2, 1));
}

TEST_F(RefereedTable, AConcessionIsAnnouncedAndExplained) {
  using namespace games::snooker;
  StartMatch(kSnooker);
  mira->Send(SNK_FactoryMessage::SNK_PLAYER_SURRENDER_MSG, SNK_PlayerSurrenderDef{{}, 1});
  // The announcement comes before the result. Mira concedes though it is Alex's turn.
  EXPECT_THAT(mira->Heard(), ElementsAre("40985", "40992"));
  const auto result = mira->Last<SNK_GameResultServerDef>(Game::kGameResult);
  EXPECT_EQ(std::tuple(result.cWinPos, result.cLossType, result.cEndWithFoul), std::tuple(0, 3, 1));
}

// Only a potted cue ball is in hand after a foul in snooker: after any other, the turn says that it follows a foul, and
// the cue ball is played from where it lies.
TEST_F(RefereedTable, ASnookerTurnAfterAFoulSaysSoAndLeavesTheCueBallWhereItLies) {
  using games::snooker::SNK_HitServerDef;
  StartMatch(kSnooker);
  // First Alex hits a colour when a red is on, a foul that leaves the cue ball lying. Then Mira
  // hits a red and pots nothing, which is fair. Last, Alex pots the cue ball, bit 0 of the mask,
  // and it is in hand.
  const struct {
    int8_t shooter, firstHit;
    uint32_t potted;
    int8_t hitState, whiteBallState;
  } shots[] = {{0, 11, 0, 1, 0}, {1, 1, 0, 0, 0}, {0, 1, 1, 1, 2}};
  for (const auto& [shooter, firstHit, potted, hitState, whiteBallState] : shots) {
    (shooter == 0 ? alex : mira)->SendBytes(Game::kHitResult, SnookerShot(shooter, firstHit, potted));
    (shooter == 0 ? alex : mira)->Heard();
    mira->Heard();
    const auto turn = mira->Last<SNK_HitServerDef>(Game::kHitServer);
    EXPECT_EQ(std::tuple(turn.cTableNumExtra, turn.cHitState, turn.cWhiteBallState),
              std::tuple(1 - shooter, hitState, whiteBallState))
        << "after a shot of seat " << int{shooter};
  }
  alex->Send(Message::GAME_LEAVE_TABLE_REQ_MSG, PlayerLeaveTableReqDef());
  alex->Heard();
}

// Either game's client explains a loss on a foul with the words that come with the result, when there are any.
TEST_F(RefereedTable, AFrameLostOnTheEightComesWithTheFoulThatLostIt) {
  using games::eightball::EB_GameResultServerDef;
  StartMatch();
  alex->SendBytes(Game::kHitResult, BreakThatPotsNothing());
  alex->Heard();
  mira->Heard();
  // The table is still open after a break without a pot, so the eight is too early.
  mira->SendBytes(Game::kHitResult, EightBallShot(2, 8, 1 << 8));
  ASSERT_THAT(mira->Heard(), testing::Contains("40992"));
  ASSERT_THAT(alex->Heard(), testing::Contains("40992"));
  const auto [loss, loserTips] = mira->LastResult<EB_GameResultServerDef>();
  const auto [win, winnerTips] = alex->LastResult<EB_GameResultServerDef>();
  EXPECT_EQ(std::tuple(loss.cWinPos, loss.cEndWithFoul, loss.cLossType), std::tuple(1, 1, 2));
  ASSERT_TRUE(loserTips && winnerTips);
  EXPECT_EQ(loserTips->szTipBeforGameResult, "You potted the 8 too early.!@The game is lost.");
  EXPECT_EQ(winnerTips->szTipBeforGameResult, "Your opponent potted the 8 too early.!@You win!");
  // The words before the result differ for the two players, while the short ones shown with it are
  // the same.
  EXPECT_EQ(std::pair(loserTips->szTipOnGameResult, winnerTips->szTipOnGameResult),
            std::pair(std::string("Potted the 8 too early"), std::string("Potted the 8 too early")));
}

// Either game's client explains a loss of type 3 with the words that come with it, which say why the match ended.
TEST_F(RefereedTable, StayingAwayLosesTheMatchWithWordsThatSayWhy) {
  using games::eightball::EB_GameResultServerDef;
  using games::snooker::SNK_GameResultServerDef;
  for (const auto& [game, alexOnWire] : {std::pair{kEightBall, 1}, {kSnooker, 0}}) {
    StartMatch(game);
    HangUp(mira);
    alex->Heard();
    RunFrame(Table::kLongestAbsence + 1);
    std::vector<std::string> heard;
    ASSERT_TRUE(AwaitOutside([&] { return !(heard = alex->Heard()).empty(); }));
    ASSERT_THAT(heard, testing::Contains("40992"));

    const auto [result, tips] =
        game == kSnooker ? alex->LastResult<SNK_GameResultServerDef>() : alex->LastResult<EB_GameResultServerDef>();
    // The winner's seat is counted as the game counts it, from 1 or from 0, but the loss is of
    // type 3 in both.
    EXPECT_EQ(std::tuple(result.cWinPos, result.cEndWithFoul, result.cLossType), std::tuple(alexOnWire, 1, 3));
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->szTipBeforGameResult, "Your opponent left the table.!@You win!");
    EXPECT_EQ(tips->szTipOnGameResult, "Left the table");
    // Mira is already gone, so this empties the table for the next game.
    HangUp(alex);
  }
}

class PrivateTable : public RefereedTable {
 protected:
  /// With a code it joins, and otherwise it creates.
  std::unique_ptr<Client> Ask(int user, int code, std::string rules = {}) {
    // Asks at the server's own port, not at that of a public room: the login itself says whether
    // to create a room or to join one.
    auto client = std::make_unique<Client>(servers.game.Port());
    const auto token = servers.loop.Call([&] { return servers.Shared<Accounts>().Find(user)->token; });
    client->Send(Message::AUTHEN_REQ_MSG,
                 AuthenReqDef{.UserID = user,
                              .UserToken = token,
                              .AuthType = code ? AuthenReqDef::kJoinRoom : AuthenReqDef::kCreateRoom,
                              .RoomCode = code,
                              .RoomRules = std::move(rules)});
    return client;
  }

  /// Alex's, for a minute, at 700 coins.
  void OpenRoom() {
    alex = Ask(kAlex, 0, "1,700,1,0,0,0");
    // The code must be kFirstRoomCode, by which Mira then joins. A failed check here leaves just
    // this function, so the test would go on without her.
    ASSERT_THAT(alex->Heard(), ElementsAre("answer 0", "room 360801", "info 0"));
    mira = Ask(kMira, kFirstRoomCode);
    Both(Message::GAME_SIT_DOWN_REQ_MSG);
  }

  void Both(int type) {
    for (Client* client : {alex.get(), mira.get()}) {
      // The same record is sent for either type, to sit down or to be ready.
      client->Send(type, GameSitDownReqDef());
      client->Heard();
    }
    alex->Heard();
  }

  static std::vector<std::string> Disband(Client& client) {
    client.Send(kDisband);
    return client.Heard();
  }
};

TEST_F(PrivateTable, BadRulesAndUnknownCodesAreRefused) {
  // Too few fields, a zero in the third, and a negative stake. The login is still accepted, and
  // room 0 then tells the client that there is no room.
  for (const char* rules : {"1,2,3", "1,500,0,0,0,0", "1,-5,30,0,0,0"}) {
    EXPECT_THAT(Ask(kAlex, 0, rules)->Heard(), ElementsAre("answer 0", "room 0", "closed")) << rules;
  }
  EXPECT_THAT(Ask(kMira, 5)->Heard(), ElementsAre("answer 0", "room 0", "closed"));
}

TEST_F(PrivateTable, ItsOwnerDisbandsItAtOnceBetweenMatches) {
  OpenRoom();
  // Mira is a guest, and her request leaves the room open.
  EXPECT_THAT(Disband(*mira), ElementsAre("disband 400"));
  EXPECT_THAT(Disband(*alex), ElementsAre("disband 200", "0 games, Alex 0, Mira 0"));
  EXPECT_THAT(mira->Heard(), ElementsAre("0 games, Alex 0, Mira 0"));
  // The code no longer leads anywhere once the room is gone.
  EXPECT_THAT(Ask(kKofi, kFirstRoomCode)->Heard(), testing::Contains("room 0"));
}

TEST_F(PrivateTable, AMatchIsPlayedOutBeforeItIsDisbanded) {
  OpenRoom();
  Both(Message::GAME_READY_REQ_MSG);
  // Accepted, but put off until the match is over; asking again meanwhile gets 402.
  EXPECT_THAT(Disband(*alex), ElementsAre("disband 201"));
  EXPECT_THAT(Disband(*alex), ElementsAre("disband 402"));
  // Leaving loses the match, so the 700 coins go to Alex. The room then closes on the earlier
  // request, without another one.
  mira->Send(Message::GAME_LEAVE_TABLE_REQ_MSG, PlayerLeaveTableReqDef());
  mira->Heard();
  EXPECT_THAT(alex->Heard(), ElementsAre("40992", "1 games, Alex 700, Mira -700"));
}

TEST_F(PrivateTable, ItClosesWhenItsTimeFromTheFirstMatchIsUp) {
  OpenRoom();
  // Longer than the room's minute, yet the match still starts, because the time does not run
  // before the first one.
  Clock::Advance(100);
  Both(Message::GAME_READY_REQ_MSG);
  mira->Send(Message::GAME_LEAVE_TABLE_REQ_MSG, PlayerLeaveTableReqDef());
  mira->Heard();
  // The match is over but the room is not: the history comes when the minute has passed.
  EXPECT_THAT(alex->Heard(), ElementsAre("40992", testing::StartsWith("leave")));
  Clock::Advance(61);
  EXPECT_TRUE(AwaitOutside([&] { return alex->Heard() == std::vector<std::string>{"1 games, Alex 700, Mira -700"}; }));
}

}  // namespace
}  // namespace standins
