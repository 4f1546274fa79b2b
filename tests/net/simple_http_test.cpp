#include "net/http/simple_http.h"

#include "tests/net/net_test.h"

namespace net {
namespace {

class SimpleHttp : public NetTest {
 protected:
  /// The error, or else the body.
  std::string Outcome(const CSimpleHttp& exchange) {
    // Waits for IsDone, so it suits only exchanges that finish; one that the peer closes without
    // an answer never gets there.
    EXPECT_TRUE(AwaitOutside([&] { return exchange.IsDone(); }));
    return exchange.GetError().empty() ? exchange.Text() : exchange.GetError();
  }

  static std::string Redirect(const std::string& address) {
    return "HTTP/1.1 302 Found\r\nLocation: " + address + "\r\n\r\n";
  }

  static constexpr char kOk[] = "HTTP/1.1 200 OK\r\n\r\nfine";
  // Declared before http so that it is destroyed after it, and the exchange never outlives its
  // peer.
  RawPeer peer;
  CSimpleHttp http;
};

TEST(HttpText, BodiesEndWhereTheHeadersSay) {
  const std::string chunked = "Transfer-Encoding: Chunked\r\n\r\n";
  // The text after the status line, paired with the expected body, or nullopt where parsing must
  // throw. In the long chunked case 6 covers "ab", a line break and "cd", and A;x=y means ten
  // bytes with an extension to ignore. An unreadable size gives an empty body as the first chunk
  // but an error after one. The huge sizes and lengths promise more than the text holds or than 64
  // bits can express.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"content-LENGTH: 5\r\n\r\nhello there", "hello"},
      {"no colon\r\n\r\nall\r\n\r\nof it", "all\r\n\r\nof it"},
      {"Server: no empty line", ""},
      {chunked + "6\r\nab\r\ncd\r\nA;x=y\r\n0123456789\r\n0\r\n\r\n", "ab\r\ncd0123456789"},
      {chunked + "zz\r\nab\r\n", ""},
      {chunked + "2\r\nab\r\nzz\r\n", std::nullopt},
      {chunked + "2\r\nabc\r\n0\r\n\r\n", std::nullopt},
      {chunked + "7fffffff\r\nab", std::nullopt},
      {chunked + "fffffffffffffff\r\nab", std::nullopt},
      {"Content-Length: 5\r\n\r\nabc", std::nullopt},
      {"Content-Length: -1\r\n\r\nabc", std::nullopt},
      {"Content-Length: 99999999999999999999\r\n\r\n", std::nullopt},
  };
  for (const auto& [rest, body] : cases) {
    SCOPED_TRACE(rest);
    if (body) {
      EXPECT_EQ(AsText(ParseResponseHeader("HTTP/1.1 200 OK\r\n" + rest).body), *body);
    } else {
      EXPECT_THROW(ParseResponseHeader("HTTP/1.1 200 OK\r\n" + rest), FormatError);
    }
  }
  EXPECT_THROW(ParseResponseHeader("HTTP/1.1 OK\r\n\r\n"), FormatError);
}

TEST(HttpText, NoLineBreakOfAnAddressSurvives) {
  // A slash is put in for the absent path and the fragment is dropped. Line break and space are
  // percent-encoded, which keeps the address from adding a header line of its own, while +, / and
  // = stay as they are.
  EXPECT_EQ(HttpAddress::Parse("HTTP://Host?a=b+/=\r\nX: y#end").value().target, "/?a=b+/=%0D%0AX:%20y");
  EXPECT_EQ(HttpAddress::Parse("http://[::1]:81/").value().port, 81);
  for (const char* bad : {"http://a\r\nb/", "http://a:65536/", "http:///", "ftp://a/", "/relative"}) {
    EXPECT_FALSE(HttpAddress::Parse(bad)) << bad;
  }
}

TEST_F(SimpleHttp, WritesItsOwnRequest) {
  http.Connection = CSimpleHttp::ConnectionType::POST;
  // Three characters but four bytes in UTF-8, and Content-Length must count the bytes.
  http.PostData = "a=é";
  http.AsyncVisit(peer.Url("/p?v=a+b/="));
  EXPECT_EQ(peer.AcceptRequest(),
            "POST /p?v=a+b/= HTTP/1.1\r\nAccept: */*\r\nAccept-Language: zh-cn\r\n"
            "User-Agent: Mozilla/4.0 (compatible; Desktop)\r\nHost: 127.0.0.1\r\nContent-Length: 4\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(peer.Read(4), "a=é");
  peer.Write("HTTP/1.1 404 Not Found\r\n\r\n");
  peer.HangUp();
  // The reported address leaves out the query, so parameters do not end up in error texts.
  EXPECT_EQ(Outcome(http), "CSimpleHttp Exception: CSimpleHttp Error StatusCode 404url:" + peer.Url("/p"));
}

TEST_F(SimpleHttp, ARedirectToAnotherHostForgetsTheResolvedAddress) {
  // The .invalid domain is reserved and does not resolve, so the first connection can only succeed
  // through this preset address. The second request must name localhost, which shows that the
  // preset did not carry over.
  http.Host = http.DplusIP = "127.0.0.1";
  http.AsyncVisit(fmt::format("http://login.invalid:{}/", peer.Port()));
  peer.Serve(Redirect(fmt::format("http://localhost:{}/next", peer.Port())));
  EXPECT_THAT(peer.Serve(kOk), HasSubstr("Host: localhost\r\n"));
  EXPECT_EQ(Outcome(http), "fine");
}

TEST_F(SimpleHttp, TheSixthRedirectIsAnError) {
  HttpAddressHook() = [](const std::string&) { return "an answer without a family"; };
  http.AsyncVisit(peer.Url());
  // Five redirects are followed, which makes six requests with the first one, and the sixth 302 is
  // reported instead of followed. The hook's unusable answer does not stop the connections.
  for (int i = 0; i < 6; ++i) peer.Serve(Redirect(peer.Url()));
  EXPECT_THAT(Outcome(http), HasSubstr("StatusCode 302"));
}

TEST_F(SimpleHttp, ASilentCloseLeavesItUnfinished) {
  http.AsyncVisit(peer.Url());
  peer.Serve("");
  // Waits on IsRunning because IsDone stays false here.
  ASSERT_TRUE(AwaitOutside([&] { return !http.IsRunning(); }));
  EXPECT_FALSE(http.IsDone());
}

TEST_F(SimpleHttp, ACancelWakesTheReadAndAnUnansweredConnectTimesOut) {
  http.AsyncVisit(peer.Url());
  peer.AcceptRequest();
  // The answer gives no length and the connection stays open, so the client is still reading for
  // the end of the body when the cancel comes.
  peer.Write(kOk);
  http.CancelRequest();
  EXPECT_THAT(Outcome(http), StartsWith("CSimpleHttp Exception: "));

  // From here the peer leaves new connections unanswered, so only the 50 ms limit can end the
  // attempt.
  peer.Clog();
  CSimpleHttp late;
  late.ConnectTimeOut = std::chrono::milliseconds(50);
  late.AsyncVisit(peer.Url());
  EXPECT_EQ(Outcome(late), "CSimpleHttp Exception: Connection TimeOut");
}

TEST_F(SimpleHttp, SpeaksTlsToATrustedServerOnly) {
  standins::HttpServer& web = StartServers().web;
  web.Route("/hello", [](const standins::HttpRequest& request) { return standins::HttpReply{request.Parameter("v")}; });
  const auto visit = [&](const char* path) {
    CSimpleHttp exchange;
    exchange.AsyncVisit(web.Url(path));
    return Outcome(exchange);
  };
  // The plus sign must reach the server as a plus and not as a space.
  EXPECT_EQ(visit("/hello?v=a+b"), "a+b");
  EXPECT_EQ(visit("/none?secret"), "CSimpleHttp Exception: Error StatusCode 404url:" + web.Url("/none"));
  // A changed setting applies to the next exchange in the same process: the server that was
  // accepted just before is now refused.
  Deployment::Set(Deployment::kTrustFile, "");
  EXPECT_THAT(visit("/hello?v=a"), StartsWith("CSimpleHttp Exception: "));
}

}  // namespace
}  // namespace net
