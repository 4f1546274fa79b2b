/*
 * Sends real requests to a small server on this machine and checks what comes back. The requests
 * work in the background and report during frames, so the tests run frames until they are done.
 * The path /held answers once m_held is cleared, which lets a test decide what happens while a
 * request is under way.
 */
#include "engine/io/web_request.h"

#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "tests/loopback/web_server.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using support::WebServer;

class Web : public support::EngineTest {
 protected:
  // Lets handlers still waiting in /held return before the members, the server among them, are
  // destroyed.
  ~Web() override { m_held = false; }

  void AddRoutes(httplib::Server& server) {
    server.Get("/text", [](const Request&, Response& answer) { answer.set_content("cue", "text/plain"); });
    server.Get("/moved", [](const Request&, Response& answer) { answer.set_redirect("/text"); });
    server.Get("/to_file", [](const Request&, Response& answer) { answer.set_redirect("file:///etc/passwd"); });
    server.Post("/form", [](const Request& asked, Response& answer) { answer.body = asked.get_param_value("a&b"); });
    server.Get("/held", [this](const Request&, Response& answer) {
      // Counted on arrival so that a test can wait until the server really has the request.
      ++m_arrived;
      while (m_held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      answer.body = "late";
    });
  }

  WebResponse Fetch(WebQuery query) {
    const auto request = WebRequest::Send(std::move(query));
    // Holds even for queries that fail at once, such as an empty address: the outcome is not shown
    // within the call that sends it.
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(AwaitOutside([&] { return request->IsDone(); }));
    EXPECT_EQ(request->ErrorText(), request->Response().error);
    return request->Response();
  }

  std::atomic<bool> m_held = true;
  std::atomic<int> m_arrived = 0;
  // Declared last, so it starts after the two flags its handlers use exist and goes before they
  // do.
  WebServer m_server{[this](httplib::Server& server) { AddRoutes(server); }};
};

TEST_F(Web, GetsPostsAndReadsPackagedFiles) {
  // The redirect is followed, so the answer is that of /text.
  const WebResponse moved = Fetch({m_server.Url("/moved")});
  EXPECT_EQ(moved.Text(), "cue");
  // Header names are looked up in lower case, however the server wrote them.
  EXPECT_EQ(moved.headers.at("content-type"), "text/plain");
  // Both the name and the value hold characters that mean something in a form, and must be escaped
  // to arrive whole.
  EXPECT_EQ(Fetch(WebQuery::Form(m_server.Url("/form"), {{"a&b", "1 + é"}})).Text(), "1 + é");

  Folders::SetPackaged(Folders::Data());
  WriteTextFile(Folders::Data() / "map.txt", "packed");
  EXPECT_EQ(Fetch({Folders::PackagedAddress() + "/map.txt"}).Text(), "packed");
}

TEST_F(Web, TellsAnErrorStatusFromANetworkError) {
  const WebResponse missing = Fetch({m_server.Url("/nothing")});
  EXPECT_EQ(missing.outcome, WebOutcome::HttpError);
  EXPECT_EQ(missing.status, 404);
  // The server holds its answer back, so the limit of 0.05 s has to end the request.
  EXPECT_TRUE(Fetch({m_server.Url("/held"), 0.05}).timedOut);

  // None of these gets a usable answer: no connection, no address, a scheme not supported, a
  // redirect to a local file, three bytes where two are allowed, a header value with a line break,
  // and a packaged file that does not exist.
  const WebQuery failing[] = {
      {"http://127.0.0.1:1/?v=secret"},
      {""},
      {"ftp://127.0.0.1/"},
      {m_server.Url("/to_file")},
      {.url = m_server.Url("/text"), .sizeLimit = 2},
      {.url = m_server.Url("/text"), .headers = {{"A", "b\r\nC: d"}}},
      {Folders::PackagedAddress() + "/nothing"},
  };
  for (const WebQuery& query : failing) {
    const WebResponse response = Fetch(query);
    EXPECT_EQ(response.outcome, WebOutcome::NetworkError) << query.url;
    // There must be a reason, but it may not repeat the query of the address, which can carry
    // private values.
    EXPECT_THAT(response.error, testing::Not(testing::AnyOf("", testing::HasSubstr("secret")))) << query.url;
  }
}

TEST_F(Web, ACertificateMustBeTrustedAndNameTheHost) {
  const WebServer secure([this](httplib::Server& server) { AddRoutes(server); }, WebServer::Security::Tls);
  // The server's certificate is not yet in the trust file, so encryption alone is not enough.
  EXPECT_EQ(Fetch({secure.Url("/text")}).outcome, WebOutcome::NetworkError);
  Deployment::Set(Deployment::kTrustFile, secure.Certificate().string());
  EXPECT_EQ(Fetch({secure.Url("/text")}).Text(), "cue");
  // The same server and trusted certificate, but reached by a name that the certificate does not
  // carry.
  EXPECT_EQ(Fetch({fmt::format("https://localhost:{}/text", secure.Port())}).outcome, WebOutcome::NetworkError);
}

TEST_F(Web, ARequestThatEndsAfterItsOwnerIsGoneCallsOnlyTheLiving) {
  const Ref<SceneObject> doomed = SceneObject::Create("doomed"), living = SceneObject::Create("living");
  std::vector<std::string> calls;
  // The coroutine takes what it needs as parameters, which are copied into its frame. Captures
  // would stay in the lambda object instead.
  const auto await = [](std::shared_ptr<WebRequest> request, std::vector<std::string>* calls) -> Routine {
    co_await request;
    calls->push_back("routine");
  };
  {
    // The handle ends with this block, so the request has to stay alive by itself until it is
    // done.
    const auto request = WebRequest::Get(m_server.Url("/held"));
    request->Then(doomed, [&] { calls.push_back("doomed"); });
    request->Then(living, [&] { calls.push_back("living"); });
    StartRoutine(doomed, await(request, &calls));
  }
  // The owner goes while the server still holds the answer. Its callback and its routine must both
  // be dropped.
  doomed->Destroy();
  RunFrames(2);
  m_held = false;
  ASSERT_TRUE(AwaitOutside([&] { return !calls.empty(); }));
  // Further frames, in which a stray call to the destroyed owner would show up.
  RunFrames(2);
  EXPECT_THAT(calls, testing::ElementsAre("living"));
}

TEST_F(Web, NeitherAnAbortNorTheEnginesEndWaitsForTheServer) {
  const auto aborted = WebRequest::Get(m_server.Url("/held"));
  // This callback must not run, not even with a failure, when the engine ends before the request.
  WebRequest::Get(m_server.Url("/held"))->Then(Owner::Nobody(), [] { FAIL(); });
  // Both requests must be waiting inside the server, or ending them would prove nothing.
  ASSERT_TRUE(AwaitOutside([&] { return m_arrived == 2; }));
  const auto start = std::chrono::steady_clock::now();
  aborted->Abort();
  EXPECT_TRUE(AwaitOutside([&] { return aborted->Failed(); }));
  // m_held is still set, so an engine that waited for the answer would hang here.
  RestartEngine();
  RunFrames(2);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
}  // namespace engine
