/*
 * Plays a server against the client's session: a test connects, sends records as the server would,
 * and checks the requests that come back, the box shown, the notes of the mediator and the table
 * model. Requests are counted over the life of the server, so expected counts add up across
 * reconnects within a test. Seats on the wire are numbered one higher than in the model, which the
 * table tests rely on throughout. The record sizes are checked first, as the other tests exchange
 * these same records.
 */
#include "framework/protocol/other_records.h"
#include "framework/session/game_other_logic_command.h"
#include "net/socket/socket_dispatcher.h"
#include "tests/framework/session/table_game.h"

namespace framework {
namespace {

using Session = TableGameTest;

template <class... Records>
std::vector<int> Sizes() {
  // The braces keep the order of the template arguments, so a size can be matched to its record by
  // position.
  return {net::XConvert::GetObjectSize<Records>()...};
}

// The records are sent as raw bytes, so a field added or widened would shift what the other side
// reads. Totals such as 13, 21 and 271 have no padding up to a multiple of four.
TEST(Records, HaveTheSizesThatTheServerExpects) {
  EXPECT_THAT((Sizes<CommonKeepAliveMsgDef, CommonMsgDef, CommonClientResDef, NetWorkTestDef, AuthenReqDef,
                     AuthenResDef, CenterServerResDef, ClientServerInfoDef, ActivityInfoToClientMsgDef,
                     ActGameBaseTaskInfoMsgDef, ActGameBaseTaskTipsMsgDef, ActGameGetLiBaoMsgDef, FdCreateRoomRes>()),
              ElementsAre(12, 16, 20, 24, 212, 60, 16, 16, 20, 404, 144, 24, 36));
  EXPECT_THAT((Sizes<GameInfoResDef, ClientPlayerInfoDef, PlayerLeaveTableReqDef, PlayerLeaveTableNoticeDef,
                     GamePlayerReadyNoticeDef, GameSitDownReqDef, GameSitDownResDef, FaceChatMsgDef, PlayerTuoguanDef,
                     RefreshUserInfoReqDef, RefreshUserInfoResDef, PlayerUpdateLvdDef, GameChatInfoDef>()),
              ElementsAre(28, 332, 16, 21, 13, 24, 20, 476, 14, 16, 40, 24, 271));
  EXPECT_THAT((Sizes<YBInfoToClientMsgDef, ChangeServerMsgDef, CommBullMsgDef, GameAgainLoginResDef,
                     ClientGPSInfoReqDef, GameIntoMoneyReqDef, GameIntoMoneyResDef, OneTaskMsgDef, SendGiftPropDef>()),
              ElementsAre(20, 32, 524, 24, 184, 24, 16, 226, 32));
}

TEST_F(Session, AuthenticatesAsTheHostsUserAndLogsNoToken) {
  m_start.iLaguageType = 0;
  // Takes the place of the usual server id for one authentication: 55 is sent, and the value is
  // back at 0 afterwards.
  GlobeData::GetInstance().SetBlockServerID(55);
  Connect();
  const AuthenReqDef& sent = m_request;
  // The language type 0 set above goes out as 1.
  EXPECT_EQ(std::tie(sent.UserID, sent.UserToken, sent.ServerID, sent.VersionNum, sent.VipType, sent.LoginType,
                     sent.Language),
            std::tuple(kOwnId, "secret-token", 55, "V1.01", 3, 1, 1));
  EXPECT_EQ(GlobeData::GetInstance().GetBlockServerID(), 0);

  Say(Message::AUTHEN_RES_MSG, AuthenResDef{.UserID = kOwnId, .ServerTime = 5000});
  EXPECT_EQ(Mediator().outcome, "admitted");
  RunFor(3);
  // The server's time is given once and then advanced locally by the 3 s that have passed.
  EXPECT_EQ(GdUtil::Player().GetServerTime(), 5003);
  EXPECT_THAT(TakeLogged(LogLevel::Info), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(Session, TheGameDecidesTheKindOfAuthentication) {
  const struct {
    int game, code;
    std::string rules;
    // The first two games send neither kind nor code, whatever is set. For 2009 a room code gives
    // type 2 and is sent along, rules without a code give type 1, and neither gives 0.
    int authType, sentCode;
  } cases[] = {
      {1009, 5, "r", 0, 0}, {37, 5, "r", 0, 0}, {2009, 5, "r", 2, 5}, {2009, 0, "r", 1, 0}, {2009, 0, "", 0, 0}};
  int requests = 0;
  for (const auto& each : cases) {
    m_start.iGameID = each.game;
    m_start.iRoomCode = each.code;
    m_start.roomRules = each.rules;
    Connect();
    EXPECT_EQ(Sent(Message::AUTHEN_REQ_MSG), ++requests);
    EXPECT_EQ(std::tie(m_request.AuthType, m_request.RoomCode), std::tie(each.authType, each.sentCode)) << each.game;
  }

  m_start.iGameID = 12;
  Connect();
  // A game that cannot authenticate sends no request at all; the exception is logged instead.
  EXPECT_EQ(Sent(Message::AUTHEN_REQ_MSG), requests);
  EXPECT_THAT(TakeLogged(LogLevel::Exception), ElementsAre("game: [12], can not auth"));
}

TEST_F(Session, KeepAlivesAre21SecondsApart) {
  Connect();
  EXPECT_EQ(Sent(Message::KEEP_ALIVE_MSG), 1);
  for (const int count : {1, 2}) {
    // Stops 50 ms before the next one is due and looks again 150 ms later, so a keep-alive that is
    // early or more than 0.1 s late is noticed. For count 1 that is 20.95 s and 21.1 s after the
    // start.
    ASSERT_TRUE(RunUntil([&] { return Clock::UtcMilliseconds() >= (kStartUtc + 21 * count) * 1000 - 50; }));
    EXPECT_EQ(Sent(Message::KEEP_ALIVE_MSG), count);
    RunFor(0.15);
    EXPECT_EQ(Sent(Message::KEEP_ALIVE_MSG), count + 1);
  }
}

TEST_F(Session, TheThirdUnansweredProbeIsReportedOnceAndTheLinkStays) {
  Connect();
  // An interval of 0.5 or a limit of 0 starts no probing, so the count stays at 0.
  m_scene->command->StartNetTest(0.5f, 3);
  m_scene->command->StartNetTest(5, 0);
  RunFor(0.2);
  EXPECT_EQ(Sent(Message::NETWORK_TEST_MSG), 0);

  m_scene->command->StartNetTest(5, 3);
  RunFor(7);  // Probes at 0 and 6 s.
  Say(Message::NETWORK_TEST_MSG, NetWorkTestDef{.Type = 2});
  // A message of type 2 gets no reply, so these are still the two probes.
  EXPECT_EQ(Sent(Message::NETWORK_TEST_MSG), 2);
  Say(Message::NETWORK_TEST_MSG, NetWorkTestDef{});
  EXPECT_EQ(Sent(Message::NETWORK_TEST_MSG), 3) << "the echo is acknowledged";
  EXPECT_EQ(std::exchange(Mediator().events, {}).back(), "testNetDealyTime");

  RunFor(16.5);  // Probes at 12 and 18 s; the third is due at 24.
  EXPECT_THAT(Mediator().events, IsEmpty());
  RunFor(0.5);
  EXPECT_THAT(Mediator().events, ElementsAre("testNetDealyTooLong"));
  RunFor(20);
  EXPECT_EQ(Mediator().events.size(), 1u);
  // Two probes, one acknowledgement and the probes at 12, 18 and 24 s make 6. Nothing was sent in
  // the 20 s since the report, so it also ended the probing.
  EXPECT_EQ(Sent(Message::NETWORK_TEST_MSG), 6);
}

TEST_F(Session, ARedirectAuthenticatesAtTheFirstServerNamed) {
  standins::GameServer second(m_loop, "127.0.0.1", 0, 0);
  Connect();
  const std::string key = GdUtil::GlobalParams().m_strMainKey;
  Say(Message::CENTER_CLIENT_GET_CSERVER_LIST_MSG, CenterServerResDef{.iNum = 2},
      ClientServerInfoDef{0x0100007F, second.Port()}, ClientServerInfoDef{0x0100007F, 1});
  EXPECT_FALSE(IsConnected());
  RunFor(0.3);
  EXPECT_TRUE(AwaitOutside([&] { return second.Received(Message::AUTHEN_REQ_MSG) == 1; }));
  // The new link takes over the old key, so whoever sends by that key needs no change. The move
  // also raises no close event and no box, unlike a lost link.
  EXPECT_EQ(GdUtil::GlobalParams().m_strMainKey, key);
  EXPECT_THAT(Mediator().events, testing::Not(testing::Contains("socketClose")));
  EXPECT_FALSE(m_box->IsVisible());
}

TEST_F(Session, EachRefusalGivesItsBoxAndItsWayOut) {
  using net::XConvert;
  // These build the message as bytes, so that records of different types fit into one table of
  // cases.
  const auto authen = [](int8_t code) { return XConvert::ToByte(AuthenResDef{.ErrorCode = code}); };
  const auto kick = [](int16_t code) { return XConvert::ToByte(CommonClientResDef{{}, code, 0, "Out"}); };
  const auto redirect = [](int count) { return XConvert::ToByte(CenterServerResDef{.iNum = count}); };
  const struct {
    int type;
    Bytes message;
    std::string text, outcome;
  } cases[] = {
      {65441, authen(1), "Your account is in other games.", "quit"},
      {65441, authen(2), "Your account is logged in elsewhere！Please log in again.", "login"},
      {65441, authen(5), "Error code:[5]", "quit"},
      {65284, kick(0), "Out", "quit"},
      {65284, kick(1), "Out", "login"},
      {65284, kick(2), "Out", ""},
      {65298, redirect(-2), "Game maintenance, please try again later", "quit"},
      {65298, redirect(-1), "The game is closed,waiting", "quit"},
      {65298, redirect(0), "This room is full, please choose another room", "quit"},
      {65457, XConvert::ToByte(FdCreateRoomRes{.ErrorType = 3, .ErrorMsg = "No room"}), "No room", "quit"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text + each.outcome);
    Connect();
    // Sent from the server's loop and on the newest link, as this round has just connected again.
    m_loop.Call([&] { m_server.Links().back()->SendBytes(each.type, each.message); });
    ASSERT_TRUE(AwaitOutside([&] { return m_box->IsVisible(); }, kFrameSeconds));
    EXPECT_EQ(m_box->Message(), each.text);
    EXPECT_EQ(m_box->BoxType(), MsgBoxType::MESSAGE_WORING_TIMER);
    EXPECT_EQ(IsConnected(), each.outcome.empty());
    // The way out is taken on confirming, not when the box appears.
    EXPECT_EQ(Mediator().outcome, "");
    m_box->CallClickConfirm();
    EXPECT_EQ(Mediator().outcome, each.outcome);
  }
}

TEST_F(Session, RemembersWhereTheAccountIsHeldAndCanConnectAgain) {
  Connect();
  Say(Message::AUTHEN_RES_MSG, AuthenResDef{.ErrorCode = 1, .GameID = 37, .ServerID = 12, .CenterServerID = 3});
  // The refusal still leaves the game and servers that hold the account in the global player.
  const FactoryPlayerNode& player = GdUtil::Player();
  EXPECT_EQ(std::tie(player.iGameID, player.iServerID, player.iCenterServerID), std::tuple(37, 12, 3));

  m_scene->command->ChangeConnect();
  RunFor(0.1);
  // The first call has opened a new link, which accounts for the second request; this one finds it
  // open and sends nothing.
  m_scene->command->ChangeConnect();
  RunFor(0.1);
  EXPECT_EQ(Sent(Message::AUTHEN_REQ_MSG), 2) << "an open link is left alone";
}

TEST_F(Session, ALockHoldsBackAllButKicksProbesAndChat) {
  Connect();
  AG_SendMsg::GetInstance()->LockMsg();
  // Locks are not counted: the single unlock below releases both.
  AG_SendMsg::GetInstance()->LockMsg();
  Post(Message::GAME_READY_NOTICE_MSG, GamePlayerReadyNoticeDef{});
  Say(Message::GAME_FACE_CHAT_MSG, FaceChatMsgDef{});
  Say(Message::NETWORK_TEST_MSG, NetWorkTestDef{});
  Say(Message::COMMON_KICKOUT_MSG, CommonClientResDef{.iResult = 2});
  AG_SendMsg::GetInstance()->UnLockMsg();
  RunFor(0.1);
  // The ready notice was sent first but arrives last, after the unlock. Chat, probe and kick
  // overtake it in their own order.
  EXPECT_THAT(Mediator().messages, ElementsAre(40972, 65285, 65284, 40966));
}

TEST_F(Session, NoticesReachTheirHooks) {
  Connect();
  Say(65443, ActivityInfoToClientMsgDef{.iType = 2, .iActivityNum = 30});
  for (const int state : {0, 1}) Say(65444, ActGameBaseTaskInfoMsgDef{.iState = state});
  Say(65445, ActGameBaseTaskTipsMsgDef{.iState = 4, .szGameClientTips = "pot one"});
  Say(65446, ActGameGetLiBaoMsgDef{});
  Say(57345, net::MsgHeadDef{});
  // Of the two task messages, which differ in state, one reaches the hook. Its 404 equals the size
  // of that record in the size test.
  EXPECT_EQ(Mediator().outcome, "[money 2 30][task 404][tips 4 pot one][reload]");
}

TEST_F(Session, ALostLinkGivesABoxThatLeavesTheGame) {
  Connect();
  m_loop.Call([&] { m_server.Links().back()->Close(); });
  ASSERT_TRUE(AwaitOutside([&] { return m_box->IsVisible(); }, kFrameSeconds));
  // The box comes at once, but the game is left only when it is confirmed.
  EXPECT_EQ(m_box->Message(), "Disconnect from the server,exiting the room.");
  m_box->CallClickConfirm();
  EXPECT_EQ(Mediator().outcome, "quit");
  TakeLogged(LogLevel::Error);
}

TEST_F(Session, TheSecondConnectionIsAuthenticatedAndKeptAliveUntilItCloses) {
  Connect();
  const int keptAlive = Sent(Message::KEEP_ALIVE_MSG);
  const auto second = std::make_shared<net::SocketDispatcher2>("second");
  ASSERT_TRUE(second->Connect("127.0.0.1", m_server.Port()));
  net::DispatcherUtil::RegisterDispatcher(GdUtil::GlobalParams().m_strAllKey, second);

  GameOtherLogicCommand closed, open;
  // This command sees the link open and close again, so it authenticates once and its update below
  // sends no keep-alive.
  for (const char* event : {net::kSocketLinkSuccess, net::kSocketClose}) closed.HandleInsideMsg(event, {});
  open.HandleInsideMsg(net::kSocketLinkSuccess, {});
  // The open command is updated twice in a row but sends one keep-alive, as the interval has not
  // passed.
  for (GameOtherLogicCommand* command : {&closed, &open, &open}) command->UpdateFiftyMs();
  second->SendMsg(net::MsgHeadDef{}, Message::DISCONNECT_MSG);
  // TCP keeps the order of one link, so once this last message has arrived, whatever was sent
  // before it has been counted too.
  ASSERT_TRUE(AwaitOutside([&] { return m_server.Received(Message::DISCONNECT_MSG) == 1; }));
  // One request comes from Connect() and one from each of the two commands.
  EXPECT_EQ(m_server.Received(Message::AUTHEN_REQ_MSG), 3);
  EXPECT_EQ(m_server.Received(Message::KEEP_ALIVE_MSG), keptAlive + 1);
}

class Table : public TableGameTest {
 protected:
  static AG_TableItem& Model() { return AG_TableItem::Instance(); }
  void Seat(int user, int8_t wireSeat, int8_t ready = 0) {
    // The wire seat goes out unchanged; the model subtracts one, so wire seat 2 becomes position
    // 1.
    Say(Message::GAME_PLAYER_INFO_MSG,
        ClientPlayerInfoDef{.UserID = user, .liMoney = 900, .cServerTablePos = wireSeat, .cIfReady = ready});
  }
  /// The own player on the second seat, and user 8 on the first; both are ready.
  void SeatBoth() {
    Connect();
    Say(Message::GAME_INFO_RES_MSG, GameInfoResDef{.ResType = GameInfoNotifyType::SitDown, .MinStartNum = 2});
    Seat(kOwnId, 2, 1);
    Seat(8, 1, 1);
  }
  void Leave(int user, int8_t wireSeat, int state) {
    // The record holds the state before the user, in the reverse order of this helper's
    // parameters.
    Say(Message::GAME_LEAVE_TABLE_MSG, PlayerLeaveTableNoticeDef{{}, state, user, wireSeat});
  }
};

TEST_F(Table, AsksForASeatAndIsReadyOnceTheTableIsFull) {
  Connect();
  Say(Message::GAME_INFO_RES_MSG, GameInfoResDef{.ResType = GameInfoNotifyType::ReConnected});
  // A player who is reconnected already has a seat, so no request is sent.
  EXPECT_EQ(Sent(Message::GAME_SIT_DOWN_REQ_MSG), 0);
  Say(Message::GAME_INFO_RES_MSG, GameInfoResDef{.MinStartNum = 2, .BasePoint = 500});
  EXPECT_EQ(Sent(Message::GAME_SIT_DOWN_REQ_MSG), 1);
  Say(Message::GAME_SIT_DOWN_RES_MSG, GameSitDownResDef{.TableID = 4});
  Seat(kOwnId, 1);
  Seat(8, 2, 1);
  EXPECT_EQ(Sent(Message::GAME_READY_REQ_MSG), 0);
  // With both seated, nothing was sent while user 8 was reported as ready. The same seat reported
  // as not ready brings the request.
  Seat(8, 2);
  EXPECT_EQ(Sent(Message::GAME_READY_REQ_MSG), 1);
  EXPECT_EQ(std::tie(Model().TableID, Model().BasePoint, Model().MyPlayer()->iVipType, Model().LocalPlayer(0)->iUserID),
            std::tuple(4, 500, 3, 8));

  // Seats that are not ready are skipped, so at first there is no next player. After the notice
  // for wire seat 2 the search from 1 passes the own seat 0 and wraps round to 1 itself.
  EXPECT_EQ(Model().GetNextPlayerServerPos(1), -1);
  Say(Message::GAME_READY_NOTICE_MSG, GamePlayerReadyNoticeDef{.cTableNumExtra = 2});
  EXPECT_EQ(Model().GetNextPlayerServerPos(1), 1);
  Say(Message::GAME_REFRESH_USERINFO, RefreshUserInfoResDef{.iUserID = kOwnId, .liMoney = 42});
  // One refresh has to update both the global player and the copy at the table.
  EXPECT_EQ(std::tie(GdUtil::Player().iMoney, Model().MyPlayer()->iMoney), std::tuple(42, 42));
}

TEST_F(Table, SeatsFromTheWireAreChecked) {
  Connect();
  // Refused, and logged as position 0, because the own seat is not known yet.
  Seat(8, 1);
  Seat(kOwnId, 0);
  // A wire seat of 0 gives the player no position, but the money is still taken over.
  EXPECT_EQ(std::tie(Model().MyServerTablePos, GdUtil::Player().iMoney), std::tuple(-1, 900));
  Seat(kOwnId, 2);
  // The bounds are checked after widening to int: -128 becomes -129 in the log and does not wrap
  // round to 127. Ready and leave notices with such seats are ignored without a log entry.
  for (const int8_t seat : {3, -128}) {
    Seat(kOwnId, seat);
    Say(Message::GAME_READY_NOTICE_MSG, GamePlayerReadyNoticeDef{.cTableNumExtra = seat});
    Leave(8, seat, LeaveState::Left);
    Leave(kOwnId, seat, LeaveState::StandUp);
  }
  EXPECT_EQ(Model().MyServerTablePos, 1);
  EXPECT_EQ(Model().GetTablePlayerNum(), 1);
  EXPECT_THAT(TakeLogged(LogLevel::Error),
              ElementsAre("HandlePlayerInfo iServerTablePos=0", "HandlePlayerInfo iServerTablePos=2",
                          "HandlePlayerInfo iServerTablePos=-129"));
  Seat(kOwnId, 0);
  // The same wire seat 0 that left -1 for a player who had no position gives 0 after one was held.
  EXPECT_EQ(Model().MyServerTablePos, 0) << "having stood up";
}

TEST_F(Table, EachLeaveNoticeHasItsEffect) {
  const struct {
    int user, state, seated;
    Notes notes;
  } cases[] = {
      {8, -1, 2, {"back 0"}},        {8, 0, 1, {"gone 8"}},  {8, 1, 2, {"dropped 0"}},
      {8, 2, 1, {"gone 8"}},         {8, 99, 1, {"gone 8"}}, {8, 50, 2, {}},
      {kOwnId, -1, 2, {"back"}},     {kOwnId, 0, 2, {}},     {kOwnId, 3, 0, {"gone 8", "gone 7", "reset"}},
      {kOwnId, 99, 1, {"stood up"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("user {} state {}", each.user, each.state));
    // Connects and seats both again, so what one case removed does not affect the next.
    SeatBoth();
    Leave(each.user, each.user == kOwnId ? 2 : 1, each.state);
    EXPECT_EQ(m_scene->command->notes, each.notes);
    EXPECT_EQ(Model().GetTablePlayerNum(), each.seated);
    // Both players have sent ready, but a next player exists only while the minimum of 2 is
    // seated.
    EXPECT_EQ(Model().GetNextPlayerServerPos(0) >= 0, each.seated == 2) << "too few are never ready";
  }

  Leave(kOwnId, 2, LeaveState::Exit);
  EXPECT_FALSE(IsConnected());
  EXPECT_EQ(m_box->BoxType(), MsgBoxType::MESSAGE_ASK);
}

TEST_F(Table, AChangeOfTableAsksForASeatUnlessTheGameSkipsItOnce) {
  SeatBoth();
  Model().GameState = A_GAME_START;
  Leave(8, 1, LeaveState::Left);
  // The other player's leaving does not take back the own readiness once the game has started.
  EXPECT_EQ(Model().MyPlayer<AG_PlayerNode>()->IfReady, 1) << "during a game";

  // The flag holds for one change of table: the first sends no request, and the second does. The
  // count starts at 0 because the SitDown info in SeatBoth() asks for no seat.
  m_scene->command->m_bSitWhenChangeTable = false;
  for (const int requests : {0, 1}) {
    Leave(kOwnId, 2, LeaveState::ChangeTable);
    EXPECT_EQ(Sent(Message::GAME_SIT_DOWN_REQ_MSG), requests);
  }
}

TEST_F(Table, APropIsThrownOnlyAtSomebodyElse) {
  FaceChatMsgDef chat;
  m_server.On(Message::GAME_FACE_CHAT_MSG,
              [&](standins::Link&, ByteView message) { chat = net::XConvert::ToObject<FaceChatMsgDef>(message); });
  SeatBoth();
  // Local seat 0 is user 8, seat 1 the own player and seat 2 does not exist, so one of the three
  // calls sends a message.
  for (const int localSeat : {0, 1, 2}) AG_SendMsg::GetInstance()->SendFaceAniReq(4, localSeat);
  EXPECT_EQ(Sent(Message::GAME_FACE_CHAT_MSG), 1);
  // The local seat is turned into the model's position before sending: sender 1 and receiver 0,
  // not numbers from the wire.
  EXPECT_EQ(std::tie(chat.ChatType, chat.ChatIndex, chat.SenderPos, chat.ReceiverPos, chat.UserID),
            std::tuple(3, 4, 1, 0, kOwnId));
}

}  // namespace
}  // namespace framework
