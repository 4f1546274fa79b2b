#include "net/http/http_dispatcher.h"
#include "net/http/http_dns.h"
#include "net/http/settings.h"
#include "net/login/base_http_send_msg.h"
#include "net/login/envelope.h"
#include "net/transport/dispatcher_util.h"
#include "net/web/http_helper.h"
#include "tests/net/net_test.h"

namespace net {
namespace {

using standins::HttpReply;
using standins::HttpRequest;
using standins::SignedRequest;

/// Just long enough for the transport to poll in every frame.
constexpr double kPoll = 0.031;

/// A web message whose text is longer than its field.
struct ShortField : WebMsgHead {
  std::string code = "abcde";
  void Fields(auto& io) {
    WebMsgHead::Fields(io);
    io(Fixed<4>(code));
  }
};

class Login : public NetTest {
 protected:
  Login() {
    transport->Init("http", std::make_shared<HttpAesDec>(), std::make_shared<HttpDataPackDefault>(),
                    std::make_shared<HttpLogicDataPack>());
    DispatcherUtil::RegisterDispatcher("http", transport);
    servers.login.On(HttpMsgType::HANDLE_USER_RELIEF,
                     [](const SignedRequest&) { return XConvert::ToByte(GetReliefRes{2, 500}); });
  }

  void Connect(const std::string& url, const std::string& backupUrl = "") {
    transport->m_bUseDPlus = false;
    transport->Connect(url, backupUrl);
    EXPECT_EQ(NextStatus(*transport), "socketLinkSuccess " + url);
  }

  /// For a request that the test's clock must not hurry.
  void SendWithoutTimeOut(int tries = 5) {
    transport->SendMsg(LBMsgHeadDef{}, HttpMsgType::HANDLE_USER_RELIEF, {.timeOut = 0, .tryConnectMaxCount = tries});
  }

  /// Runs polls until the transport has logged a failed attempt.
  void AwaitFailure() {
    ASSERT_TRUE(AwaitOutside([&] { return !TakeLogged(LogLevel::Error).empty(); }, kPoll));
  }

  void AwaitRequests(const standins::HttpServer& server, size_t count) {
    ASSERT_TRUE(AwaitOutside([&] { return server.Requests().size() == count; }));
  }

  std::string NamedUrl() const { return fmt::format("http://localhost:{}/login", servers.loginMain.Port()); }

  const Bytes kRelief = ToBytes(Hex("00000000 02000000 f4010000"));
  standins::Servers& servers = StartServers();
  const Ref<HttpDispatcher> transport = SceneObject::Create("scene")->Add<HttpDispatcher>();
};

TEST_F(Login, ARequestIsSignedAndTravelsAsRawBase64) {
  const std::string expected =
      "MjVjNGM4YWRjZDQwY2EyMjBlMTg3ODI2N2YzMjViZTYHAAAAgIBTZWRldmljZQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABAAAA"
      "LAEAADEuMgAAAAAAAAAAAAAAAAAWAAAAc2NlbmUtdG9rZW4AAAAAAAAAAAAAAAAAAAAAAAAAAAACAAAA";
  Deployment::Set(settings::kSigningKey, "0123456789abcdefgh");
  RawPeer peer;
  const std::pair<const char*, const char*> joints[] = {{"/a", "?v="}, {"/a?b=1", "&v="}, {"/a?b=1&v=", ""}};
  for (const auto& [path, joint] : joints) {
    Connect(peer.Url(path));
    transport->SendMsg(LBMsgHeadDef{}, 7, {.otherData = "&x=1"});
  }
  transport->LockMsg();
  RunFor(1);
  EXPECT_FALSE(peer.HasCaller(20));
  transport->UnlockMsg();
  for (const auto& [path, joint] : joints) {
    RunFrame(kPoll);
    EXPECT_THAT(peer.Serve("HTTP/1.1 200 OK\r\n\r\nAAAA"),
                StartsWith(fmt::format("GET {}{}{}&x=1 HTTP/1.1\r\n", path, joint, expected)));
    EXPECT_EQ(NextMsg(*transport, kPoll / 8).pMsg, Bytes(3));
  }
}

TEST_F(Login, TheStandInChecksTheSignatureAndTakesPlusSigns) {
  Connect(servers.LoginUrl());
  servers.loginMain.SetFaults({.split = true});
  servers.login.On(HttpMsgType::HANDLE_GUEST_LOGIN, [](const SignedRequest& request) {
    return XConvert::ToByte(GuestLoginResDef{5, "token", request.As<GuestLoginReqDef>().szGuestCode});
  });
  BaseHttpSendMsg::SendGuestLogin(">>>>>>");
  const Decompression reply = NextMsg(*transport, kPoll / 8);
  EXPECT_THAT(servers.loginMain.Requests().at(0).query, HasSubstr("+"));
  EXPECT_EQ(reply.iMsgType, 6);
  int offset = 4;
  EXPECT_EQ(XConvert::ToObject<GuestLoginResDef>(reply.pMsg, offset).szGuestCode, ">>>>>>");

  Deployment::Set(settings::kSigningKey, "another key of 18.");
  SendWithoutTimeOut();
  const Bytes refusal = NextMsg(*transport, kPoll).pMsg;
  EXPECT_EQ(refusal.size(), 132u);
  EXPECT_EQ(refusal[0], standins::Refusal::kBadSignature);
}

TEST_F(Login, AFailingMainAddressGetsSixTriesFiveSecondsApartAndThenTheBackupAnswers) {
  Connect(servers.LoginUrl(), servers.LoginBackupUrl());
  servers.loginMain.SetFaults({.status = 500});
  SendWithoutTimeOut();
  for (size_t tries = 1; tries < 6; ++tries) {
    AwaitFailure();
    const double failedAt = Clock::Real();
    RunFor(4.9);
    EXPECT_EQ(servers.loginMain.Requests().size(), tries);
    RunFor(0.1 + kFrameSeconds);
    AwaitRequests(servers.loginMain, tries + 1);
    EXPECT_NEAR(servers.loginMain.Requests().back().time - failedAt, 5, 0.02);
  }
  EXPECT_EQ(NextMsg(*transport, kPoll).pMsg, kRelief);

  SendWithoutTimeOut();
  EXPECT_EQ(NextMsg(*transport, kPoll).pMsg, kRelief);
  EXPECT_EQ(servers.loginMain.Requests().size(), 6u) << "the next request starts on the backup";
  EXPECT_EQ(servers.loginBackup.Requests().size(), 2u);

  servers.loginBackup.SetFaults({.status = 502});
  servers.loginMain.SetFaults({});
  SendWithoutTimeOut(0);
  EXPECT_EQ(NextStatus(*transport, kPoll), "socketNotLink HttpDispatcher connect fail," + servers.LoginBackupUrl());
  EXPECT_THAT(lastDetail.reqHttpStatus, HasSubstr("StatusCode 502"));
  SendWithoutTimeOut(0);
  EXPECT_EQ(NextMsg(*transport, kPoll).pMsg, kRelief) << "and after a failure on the main address again";
}

TEST_F(Login, AfterASuccessOnABackupATransportWithoutOneKeepsToItsMainAddress) {
  Connect(servers.LoginUrl(), servers.LoginBackupUrl());
  servers.loginMain.SetFaults({.status = 500});
  SendWithoutTimeOut(0);
  EXPECT_EQ(NextMsg(*transport, kPoll).pMsg, kRelief);
  ASSERT_EQ(servers.loginBackup.Requests().size(), 1u);

  servers.loginMain.SetFaults({});
  const Ref<HttpDispatcher> other = SceneObject::Create("other")->Add<HttpDispatcher>();
  other->Init("other", std::make_shared<HttpAesDec>(), std::make_shared<HttpDataPackDefault>(),
              std::make_shared<HttpLogicDataPack>());
  other->m_bUseDPlus = false;
  other->Connect(servers.LoginUrl(), "");
  other->SendMsg(LBMsgHeadDef{}, HttpMsgType::HANDLE_USER_RELIEF, {.timeOut = 0, .tryConnectMaxCount = 0});
  EXPECT_EQ(NextMsg(*other, kPoll).pMsg, kRelief);
  EXPECT_EQ(servers.loginMain.Requests().size(), 2u);
}

TEST_F(Login, ATimeOutDropsThePendingRetryAndCancelsWhatItLeaves) {
  RawPeer main, backup;
  Connect(main.Url(), backup.Url());
  BaseHttpSendMsg::SendGetRelief();
  RunFrame(kPoll);
  main.AcceptRequest();
  RunFor(7);
  main.Write("HTTP/1.1 500 No\r\n\r\n");
  main.HangUp();
  AwaitFailure();
  RunFor(3.1);
  backup.AcceptRequest();
  RunFor(5);
  EXPECT_FALSE(backup.HasCaller(50));
  EXPECT_FALSE(transport->GetSocketStatus());
  RunFor(5);
  EXPECT_EQ(NextStatus(*transport), "socketNotLink HttpDispatcher connect timeout," + backup.Url());
  EXPECT_EQ(lastDetail.reqType, 16);
  EXPECT_EQ(lastDetail.reqHttpStatus, "0");

  BaseHttpSendMsg::SendGetRelief();
  RunFrame(kPoll);
  main.AcceptRequest();
  RunFor(10.1);
  EXPECT_THAT(main.Read(1), IsEmpty());
}

TEST_F(Login, RepliesThatHoldNoMessageAreReported) {
  RawPeer peer;
  Connect(peer.Url());
  const std::pair<std::string, std::string> cases[] = {
      {"", "Data is empty,"}, {"\r\n", "invalid data,"}, {"<html>", "invalid data,"}};
  for (const auto& [body, reason] : cases) {
    SendWithoutTimeOut();
    RunFrame(kPoll);
    peer.Serve("HTTP/1.1 200 OK\r\n\r\n" + body);
    EXPECT_EQ(NextStatus(*transport, kPoll), "socketError HttpDispatcher " + reason + peer.Url());
  }
}

TEST_F(Login, AttemptsAlternateBetweenTheNameAndTheResolvedAddress) {
  transport->Connect(NamedUrl(), "");
  EXPECT_EQ(NextStatus(*transport), "socketLinkSuccess " + NamedUrl());
  EXPECT_EQ(servers.dns.Requests().size(), 1u);
  servers.loginMain.SetFaults({.drop = true});
  SendWithoutTimeOut();
  AwaitFailure();
  servers.loginMain.SetFaults({});
  RunFor(5);
  NextMsg(*transport, kPoll);
  SendWithoutTimeOut();
  NextMsg(*transport, kPoll);

  std::vector<std::string> hosts;
  for (const HttpRequest& request : servers.loginMain.Requests()) hosts.push_back(request.Header("host"));
  EXPECT_THAT(hosts, ElementsAre("localhost", "127.0.0.1", "127.0.0.1"));
  EXPECT_FALSE(transport->GetSocketStatus());
}

TEST_F(Login, ASlowResolverIsNotWaitedForAndARefusedQueryIsRepeatedInTheClear) {
  Deployment::Set(settings::kResolverKey, "12345678");
  servers.dns.Route("/d", [](const HttpRequest& request) {
    return request.Parameter("id").empty() ? HttpReply{"1;10.20.30.4"} : HttpReply{"", 403};
  });
  servers.dns.SetFaults({.stall = true});
  transport->Connect("http://login.invalid/", "");
  RunFor(1.9);
  EXPECT_FALSE(transport->GetSocketStatus());
  RunFor(0.2);
  EXPECT_TRUE(transport->GetSocketStatus());

  servers.dns.SetFaults({});
  EXPECT_EQ(NextStatus(*transport), "socketLinkSuccess http://login.invalid/");
  EXPECT_EQ(servers.dns.Requests().at(0).query, "dn=9eeea9d6fb354823a5301078ff9edd3c&id=1");
  EXPECT_EQ(servers.dns.Requests().at(1).query, "dn=login.invalid.");
  EXPECT_THAT(TakeLogged(LogLevel::Info), testing::Contains(StartsWith("dplus:")).Times(1));
}

TEST_F(Login, AResolverReplyThatDoesNotDecipherIsLogged) {
  servers.dns.SetFaults({.junk = true});
  transport->Connect(NamedUrl(), "");
  ASSERT_TRUE(AwaitOutside([&] { return !TakeLogged(LogLevel::Error).empty(); }));
  EXPECT_FALSE(transport->GetSocketStatus());
  EXPECT_THROW(DesEcbPKCS7Decrypt("0011223344556677", "12345678"), FormatError);
}

TEST_F(Login, EachSenderBuildsItsRecord) {
  const auto text = [](std::string value, size_t width) { return value.append(width - value.size(), '\0'); };
  const auto number = [](uint8_t value) { return std::string{static_cast<char>(value), 0, 0, 0}; };
  using S = BaseHttpSendMsg;
  const std::tuple<int, std::function<void()>, std::string> cases[] = {
      {1, S::SendAppActivate,
       text("1", 32) + text("en", 32) + text("NZ", 32) + text("en", 32) + text("Maker", 32) + text("A&B 7", 32)},
      {2, S::SendCheckVerUpdateInfo, ""},
      {3, S::SendGetGameConfReq, ""},
      {5, [] { S::SendFBThirdUserLogin("id", "key"); }, text("id", 64) + text("key", 256)},
      {6, [] { S::SendGuestLogin("code"); }, text("code", 64) + text("A&B 7", 32)},
      {7, S::SendUserLogin, ""},
      {8, S::SendHttpRoomInfoReq, number(0) + number(0)},
      {9, [] { S::SendGetRoomOnlineNum(4); }, number(4)},
      {16, S::SendGetRelief, ""},
      {19, S::SendGetOneUserGameInfoReq, number(22)},
      {21, [] { S::SendSetUserInfoReq("Ann", 1, 2); }, text("Ann", 32) + number(1) + number(2)},
      {23, [] { S::SendGetProxyInfoReq({1, 2}); }, text(number(1) + number(2), 20)},
      {23, [] { S::SendGetProxyInfoReq({1, 2, 3, 4, 5, 6, 7}); },
       number(1) + number(2) + number(3) + number(4) + number(5)},
      {25, [] { S::SendGetUserURLReq(4); }, number(4)},
      {32, [] { S::SendFindUserNowGame(4); }, number(4)},
      {33, [] { S::SendGetOtherAwardReq(4); }, number(4)},
      {34, S::SendRefreshInfull, ""},
      {51, S::SendSearchUserInfoReq, number(22)},
      {88, [] { S::SendUserIDPwdLogin("pw", 1, "42", 2); },
       text("pw", 64) + number(1) + text("42", 8) + number(2) + text("", 48)},
  };
  Connect(servers.LoginUrl());
  for (const auto& [msgType, send, body] : cases) {
    servers.login.On(msgType,
                     [](const SignedRequest& request) { return ToBytes(ByteView(request.message).subspan(144)); });
    send();
    const Decompression echo = NextMsg(*transport, kPoll / 8);
    EXPECT_EQ(echo.iMsgType, msgType);
    EXPECT_EQ(AsText(echo.pMsg), number(0) + body) << msgType;
  }
}

TEST_F(Login, ATextLongerThanItsFieldIsCutAlikeInTheLoginAndTheWebHeader) {
  client->deviceUid = "0123456789012345678901234567890123456789-tail";
  const std::string kept = client->deviceUid.substr(0, 40);
  servers.login.On(7, [](const SignedRequest& request) { return ToBytes(request.head.szMac); });
  Connect(servers.LoginUrl());
  transport->SendMsg(LBMsgHeadDef{}, 7);
  EXPECT_EQ(AsText(NextMsg(*transport, kPoll / 8).pMsg), std::string(4, '\0') + kept);

  ShortField order;
  order.FillHeadReq(12296);
  servers.webMessages.On(12296, [](const SignedRequest& request) {
    return XConvert::ToByte(
        fmt::format(R"({{"mac":"{}","code":"{}"}})", request.head.szMac, request.AsWebMessage<ShortField>().code));
  });
  SceneObject::Create("channel")->Add<HttpHelper>();
  std::optional<Value> answer;
  HttpHelper::Ins()->Get(
      order, Owner::Nobody(),
      [&](const Common::CommonRes& status, ByteReader* stream) {
        answer = stream ? MsgTransferHelp::GetJson(*stream) : Value(status.iResult);
      },
      10);
  ASSERT_TRUE(AwaitOutside([&] { return answer.has_value(); }));
  EXPECT_EQ((*answer)["mac"], Value(kept));
  EXPECT_EQ((*answer)["code"], Value("abcd"));
}

TEST_F(Login, WithoutAKeyOrANetworkNothingIsSent) {
  std::vector<std::string> heard;
  InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(std::make_shared<BaseHandleMsgDispatcher>(
      std::vector<MediatorRef>(), std::vector<CommandRef>{std::make_shared<Listener<IGameLogicCommand>>("-", heard)},
      "http"));
  Connect(servers.LoginUrl());
  client->httpKey.clear();
  client->netStatus = 0;
  BaseHttpSendMsg::UseDispatcherKey("http");
  BaseHttpSendMsg::SendGuestLogin("code");
  BaseHttpSendMsg::SendUserLogin();
  BaseHttpSendMsg::SendGoogleVacData("1", "2", "3", [&](const Bytes& reply) { heard.emplace_back(AsText(reply)); });

  const std::string warning = "- netStatusError Network anomaly,please try again later!";
  EXPECT_THAT(heard, ElementsAre(warning, "- httpNetStatusError 6", warning, "- httpNoDispatcher 7", warning, "-1#"));
  SendWithoutTimeOut();
  EXPECT_EQ(NextMsg(*transport, kPoll).iMsgType, 16);
}

TEST_F(Login, SideRequestsPercentEncodeWhatTheyCarry) {
  client->sideUrl = servers.loginMain.Url("/side");
  servers.loginMain.Route("/side", [](const HttpRequest& request) { return HttpReply{request.query}; });
  BaseHttpSendMsg::SendExceptionData(4, "", "nothing to report");
  BaseHttpSendMsg::SendExceptionData(4, "no", "é");
  AwaitRequests(servers.loginMain, 1);
  const HttpRequest report = servers.loginMain.Requests()[0];
  EXPECT_EQ(report.method, "POST");
  EXPECT_EQ(report.query,
            "type=4&mac=0a%3A0b&userId=22&agentId=300&deviceType=A%26B%207&osVersion=OS%209&clientVersion=1.2"
            "&exInfo=C3A9&errMsg=6E6F");

  std::string reply;
  BaseHttpSendMsg::SendGoogleVacData("1&x=2", "{}", "a+b", [&](const Bytes& bytes) { reply = AsText(bytes); });
  EXPECT_EQ(reply, "orderNo=1%26x%3D2&purchaseData=%7B%7D&dataSignature=a%2Bb");
  servers.loginMain.SetFaults({.status = 500});
  EXPECT_THROW(BaseHttpSendMsg::SendGoogleVacData("1", "2", "3", nullptr), Error);
}

TEST_F(Login, TheTransportEndsWithItsObjectEvenWhileARequestRuns) {
  Connect(servers.LoginUrl());
  servers.loginMain.SetFaults({.stall = true});
  SendWithoutTimeOut();
  RunFrame(kPoll);
  AwaitRequests(servers.loginMain, 1);
  transport->GetObject().Destroy();
  RunFrame();
  EXPECT_EQ(DispatcherUtil::SendMsg(7, LBMsgHeadDef{}, "http"), 0);
}

}  // namespace
}  // namespace net
