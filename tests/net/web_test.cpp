#include "net/http/settings.h"
#include "net/web/http_helper.h"
#include "standins/server/fault_switches.h"
#include "tests/net/net_test.h"

namespace net {
namespace {

// The order in Fields is the order on the wire: the head first, then the message's own fields.
// `code` takes four bytes there, whatever its length.
struct Order : WebMsgHead {
  int64_t amount = -2;
  std::string code = "ab";
  std::vector<int32_t> goods{1001, 1002};

  void Fields(auto& io) {
    WebMsgHead::Fields(io);
    io(amount, Fixed<4>(code), goods);
  }
};

class Web : public NetTest {
 protected:
  Web() {
    SceneObject::Create("channel")->Add<HttpHelper>();
    order.FillHeadReq(12296);
    // Echoes a field of the decoded message, so a matching `code` shows that the order survived
    // both ways.
    servers.webMessages.On(12296, [](const standins::SignedRequest& request) {
      return XConvert::ToByte(fmt::format(R"({{"code":"{}"}})", request.AsWebMessage<Order>().code));
    });
  }

  /// Sends, and gives the result that the handler gets.
  int Await(const std::function<void(HttpHelper::PostHandler)>& send) {
    std::optional<int> answer;
    send([&](const Common::CommonRes& status, ByteReader* stream) {
      answer = status.iResult;
      last = status;
      // Noted before GetJson, which reads on from here and would move it.
      position = stream ? std::optional(stream->Position()) : std::nullopt;
      if (stream) json = MsgTransferHelp::GetJson(*stream);
    });
    // The handler must not run inside `send`; callers may rely on the call returning first.
    EXPECT_FALSE(answer);
    EXPECT_TRUE(AwaitOutside([&] { return answer.has_value(); }));
    return answer.value();
  }

  int SendOrder() {
    return Await([&](auto handler) { HttpHelper::Ins()->Get(order, Owner::Nobody(), handler, 10); });
  }

  standins::Servers& servers = StartServers();
  Order order;
  Common::CommonRes last;
  std::optional<size_t> position;
  Value json;
};

TEST_F(Web, AMessageIsAnsweredOverTls) {
  EXPECT_EQ(SendOrder(), 0);
  EXPECT_EQ(position, 4u);
  EXPECT_EQ(json["code"], Value("ab"));

  servers.webMessages.On(12296, [](const auto&) -> Bytes { throw standins::Refusal(3, "Sold out", 7); });
  EXPECT_EQ(SendOrder(), 3);
  EXPECT_EQ(last.iEorrType, 7);
  EXPECT_EQ(last.strEorrContent, "Sold out");
  // A refusal carries its type and text ahead of the JSON, so more bytes are consumed than the 4
  // of a success.
  EXPECT_EQ(position, 136u);
  EXPECT_EQ(json, Value(ValueMap()));
}

TEST_F(Web, TheQueryIsThePercentEncodedSignedMessage) {
  Deployment::Set(settings::kSigningKey, "0123456789abcdefgh");
  EXPECT_EQ(SendOrder(), standins::Refusal::kBadSignature) << "the stand-in has a key of its own";
  EXPECT_EQ(servers.web.Requests().at(0).query,
            "v="
            "MGI3OTkyOTM4MGJjYWIyOTFkYTAxYmIxMjhlMDAyMGQIMAAAgIBTZWRldmljZQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "ABAAAALAEAADEuMgAAAAAAAAAAAAAAAAALAAAAc3RhcnQtdG9rZW4AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA%2Fv%2F%2F%2F%2F%2F%"
            "2F%2F%2F9hYgAAAgAAAOkDAADqAwAA");
  EXPECT_THAT(TakeLogged(LogLevel::Info), testing::Contains("http url: " + servers.web.Url("/data/handleMsg.do")));
}

TEST_F(Web, AnUntrustedCertificateFailsTheRequest) {
  WriteTextFile(Deployment::Get(Deployment::kTrustFile), standins::Certificate("127.0.0.1").Pem());
  EXPECT_EQ(SendOrder(), -99);
  // The TLS handshake fails before any HTTP request is sent.
  EXPECT_THAT(servers.web.Requests(), IsEmpty());
}

TEST_F(Web, WhateverGoesWrongReachesTheHandler) {
  for (const char* fault : {"web:status=500", "web:junk", "web:drop"}) {
    standins::SetFaults(servers, {fault});
    EXPECT_EQ(SendOrder(), -99) << fault;
    EXPECT_FALSE(position);
  }
  // An unknown fault name throws, so a misspelt one can't pass as a run without faults.
  EXPECT_THROW(standins::SetFaults(servers, {"web:typo"}), Error);

  servers.web.Route("/short", [](const auto&) { return standins::HttpReply{"AAAA"}; });
  EXPECT_EQ(
      Await([&](auto handler) { HttpHelper::Ins()->UrlGet(servers.web.Url("/short"), Owner::Nobody(), handler, 10); }),
      -99);
}

TEST_F(Web, APlainGetReportsOnlyTheStatus) {
  const auto get = [&](const std::string& address) {
    return Await([&](auto handler) { HttpHelper::Ins()->UrlGetUncode(address, Owner::Nobody(), handler, 10); });
  };
  for (const int status : {200, 204, 404}) {
    servers.web.SetFaults({.status = status});
    // 204 is a success in HTTP, yet it counts as an error here. No connection at all gives -99
    // instead of -1.
    EXPECT_EQ(get(Server::vac_url()), status == 200 ? 0 : -1);
    EXPECT_FALSE(position);
  }
  EXPECT_EQ(last.strEorrContent, "Http response code err:404");
  RawPeer refusing;
  refusing.Refuse();
  EXPECT_EQ(get(refusing.Url()), -99);
}

TEST_F(Web, TheTestProfileSwitchesTheHost) {
  Deployment::Set(settings::kTestWebHost, "test.invalid:8443");
  Server::Init();
  EXPECT_EQ(Server::web_infull_url(), servers.web.Url("/infull/index"));
  client->isTest = true;
  // The addresses follow the profile at Init, so it has to run again after `isTest` changes.
  Server::Init();
  EXPECT_EQ(Server::vac_url(), "https://test.invalid:8443/order/receipt/google");
}

TEST(WebReply, AShortFieldReadsAsNothingAndTakesNothing) {
  const Bytes bytes{'a', 0, 'b'};
  ByteReader stream(bytes);
  EXPECT_EQ(MsgTransferHelp::ReadInt(stream), 0);
  EXPECT_EQ(MsgTransferHelp::ReadLong(stream), 0);
  // None of these reads may move the stream: the last check still finds all three bytes, and drops
  // the zero between the letters.
  for (const int length : {4, -1, INT32_MAX}) EXPECT_EQ(MsgTransferHelp::ReadString(stream, length), "");
  EXPECT_EQ(MsgTransferHelp::ReadString(stream, 3), "ab");
}

}  // namespace
}  // namespace net
