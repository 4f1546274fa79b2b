/*
 * Drives `Tcp` against real peers on loopback: an acceptor in the fixture, or the echo and web
 * servers. Some tests run frames, through `AwaitOutside` or `RunFrame`, because a socket's events
 * reach the script there; others wait with `WaitUntil`, which runs none, to show what a socket
 * does unaided. The last two replace the host look-up by one that blocks until the test releases
 * it, so that a close can be placed in the middle of it.
 */
#include "lua/socket/tcp.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <future>

#include "lua/behaviours/lua_behaviour.h"
#include "lua/classes/class_lua_global.h"
#include "tests/loopback/echo_server.h"
#include "tests/loopback/web_server.h"
#include "tests/packing/content_test.h"

namespace lua {
namespace {

using asio::ip::tcp;
using testing::HasSubstr;
using namespace std::chrono_literals;

// Fetches a page, sends its text through a socket and notes what comes back: "<" for open, the
// received text, ">" for close. `note` marks the current frame and fails if that frame already had
// an event, so the script itself checks that events are spread over frames.
constexpr const char* kCourier = R"(---@class Courier
Courier = {}
function Courier:Deliver(address, port)
  self.this:StartRoutine(function()
    local request = WebRequest.Get(address)
    wait(request)
    self.transform.localPosition = Vec3(#request.text, 0, 0)
    self.heard, self.frames = "", {}
    local function note(what)
      assert(not self.frames[Clock.frame], "two events in one frame")
      self.frames[Clock.frame] = true
      self.heard = self.heard .. what
    end
    local socket = Tcp("localhost", port, "courier")
    socket.onOpen = function() note("<") socket:Send(request.text) end
    socket.onRecv = note
    socket.onClose = function() note(">") end
    socket:Open()
  end)
end)";

class LuaSockets : public support::ContentTest {
 protected:
  LuaSockets() { SceneObject::Create("Manager")->Add<Manager>(); }

  /// Waits on the machine's clock, running no frame.
  static bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s) {
    // The condition is tested before the time, so a condition that already holds succeeds even
    // with no time left.
    for (const auto end = std::chrono::steady_clock::now() + limit; !condition();) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  /// The next caller, if one comes in time; no frame runs meanwhile.
  std::optional<tcp::socket> Caller(std::chrono::milliseconds limit = 20s) {
    // Otherwise `accept` would block until somebody calls, and `limit` would have no effect. With
    // this, an attempt without a caller just returns an error and is repeated.
    m_acceptor.non_blocking(true);
    std::optional<tcp::socket> peer;
    WaitUntil(
        [&] {
          asio::error_code error;
          tcp::socket accepted = m_acceptor.accept(error);
          if (!error) peer.emplace(std::move(accepted));
          return peer.has_value();
        },
        limit);
    return peer;
  }

  asio::io_context m_io;
  // Port 0 lets the system choose a free port; `m_port` is read from the bound acceptor, so it
  // must be declared after it.
  tcp::acceptor m_acceptor{m_io, {asio::ip::address_v4::loopback(), 0}};
  const uint16_t m_port = m_acceptor.local_endpoint().port();
};

TEST_F(LuaSockets, AScriptFetchesAPageAndHasItEchoedOneEventAFrame) {
  const support::WebServer web([](httplib::Server& server) {
    server.Get("/word", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
  });
  // Five is the length of "hello": with a larger number the server would go on waiting for bytes
  // and send nothing back.
  const support::EchoServer echo(5);

  const auto courier = SceneObject::Create("Courier")->Add<LuaBehaviour>();
  courier->AddLuaScript(kCourier);
  courier->CallLua("Deliver", ValueList{web.Url("/word"), echo.Port()});
  const auto heard = [&] { return courier->GetLuaInstance()->GetAs<std::string>("heard"); };
  ASSERT_TRUE(AwaitOutside([&] { return heard().ends_with('>'); }));
  EXPECT_EQ(heard(), "<hello>");
  EXPECT_EQ(courier->GetObject().LocalPosition().x, 5);
}

TEST_F(LuaSockets, ARefusedSocketReportsItsCodeAndStaysUntilItIsClosed) {
  // `m_port` keeps the number of the port on which nobody listens any more, so connecting is
  // refused.
  m_acceptor.close();
  auto socket = Tcp::Create("127.0.0.1", m_port, "refused");
  EXPECT_FALSE(socket->Send({1}));
  EXPECT_THAT(TakeLogged(LogLevel::Error).back(), HasSubstr("Tcp0【refused:127.0.0.1:"));

  int code = 0;
  socket->onError = [&](int errorCode) { code = errorCode; };
  socket->Open();
  ASSERT_TRUE(AwaitOutside([&] { return code != 0; }));
  EXPECT_EQ(code, ECONNREFUSED);
  // An error alone does not finish the socket; that takes `Close`, after which the next frame
  // drops the last reference besides the test's.
  EXPECT_FALSE(socket->IsDepraved());

  socket->Close();
  RunFrame();
  EXPECT_EQ(socket.use_count(), 1);
  // 400 does not fit into a part of an IPv4 address, and creating the socket reports that already,
  // before `Open`.
  EXPECT_THROW(Tcp::Create("1.2.3.400", 1, "bad"), FormatError);
}

TEST_F(LuaSockets, AllThatWasSentJustBeforeClosingArrives) {
  const auto socket = Tcp::Create("127.0.0.1", m_port, "brief");
  // Closing in the same callback leaves the three pieces no frame of their own in which to go out.
  socket->onOpen = [&] {
    for (const char* piece : {"one ", "two ", "three"}) socket->Send(ToBytes(piece));
    socket->Close();
  };
  socket->Open();
  ASSERT_TRUE(AwaitOutside([&] { return socket->IsDepraved(); }));

  // The connection was made by the system and has waited in the acceptor's queue with its bytes,
  // so it can be accepted after the socket is finished. The read then goes on to the end of the
  // stream, which also shows that the close arrived.
  tcp::socket peer = m_acceptor.accept();
  std::string received;
  asio::error_code end;
  asio::read(peer, asio::dynamic_buffer(received), end);
  EXPECT_EQ(received, "one two three");
}

TEST_F(LuaSockets, ASocketThatNothingTicksConnectsAndSendsAndSaysWhetherASendIsStillUnderWay) {
  const auto socket = Tcp::Create("127.0.0.1", m_port, "unticked");
  // False has two meanings here: before `Open` nothing is sent, and later it says that no bytes
  // are left waiting.
  EXPECT_FALSE(socket->Send({1}));
  socket->Open();
  std::optional<tcp::socket> peer = Caller();
  ASSERT_TRUE(peer);
  ASSERT_TRUE(WaitUntil([&] { return socket->IsAvailable(); }));

  EXPECT_FALSE(socket->Send(ToBytes("small"))) << "the system takes a few bytes at once";
  // 32 << 20 is 33,554,432 bytes, far more than the system is expected to buffer for a peer that
  // does not read.
  const Bytes large(32 << 20, 'x');
  EXPECT_TRUE(socket->Send(large)) << "the peer reads nothing yet, so most of it has to wait";
  EXPECT_TRUE(socket->Send(ToBytes("end"))) << "queued behind the rest";
  std::string received;
  // The connection stays open, so a read up to its end would not return; the exact length is 5 +
  // 33,554,432 + 3.
  asio::read(*peer, asio::dynamic_buffer(received), asio::transfer_exactly(5 + large.size() + 3));
  EXPECT_TRUE(received.starts_with("smallxxx"));
  EXPECT_TRUE(received.ends_with("xxend"));
}

TEST_F(LuaSockets, SocketsOpenInNumbersLeaveThePoolToOtherWork) {
  constexpr int kSockets = 40;  // More than the pool has threads.
  std::vector<std::shared_ptr<Tcp>> sockets;
  // Keeps the accepted ends alive, for a peer that goes out of scope closes its connection.
  std::vector<tcp::socket> peers;
  for (int i = 0; i < kSockets; ++i) {
    sockets.push_back(Tcp::Create("127.0.0.1", m_port, "many"));
    sockets.back()->Open();
    std::optional<tcp::socket> peer = Caller(5s);
    ASSERT_TRUE(peer) << "socket " << i << " did not connect";
    peers.push_back(std::move(*peer));
  }
  ASSERT_TRUE(WaitUntil([&] { return std::ranges::all_of(sockets, &Tcp::IsAvailable); }));
  // Shared with the task, which may run after the test has given up waiting for it.
  const auto ran = std::make_shared<std::atomic<bool>>(false);
  RunOnPool([ran] { *ran = true; });
  EXPECT_TRUE(WaitUntil([&] { return ran->load(); }, 5s)) << "the pool is held by open sockets";
  for (const auto& socket : sockets) socket->Close();
}

TEST_F(LuaSockets, ClosingDuringAHostLookUpNeitherWaitsForItNorConnectsAfterIt) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  const auto started = std::make_shared<std::atomic<bool>>(false);
  // A `std::function` must be copyable, hence the shared future. The flag also checks that the
  // look-up is given the host's name.
  Service<TcpLookUp>().lookUp = [released, started](const std::string& host) {
    *started = host == "slow.example";
    released.wait();
    return std::vector<std::string>{"127.0.0.1"};
  };
  const auto socket = Tcp::Create("slow.example", m_port, "slow");
  bool closed = false;
  socket->onClose = [&] { closed = true; };
  socket->Open();
  ASSERT_TRUE(WaitUntil([&] { return started->load(); }));
  socket->Close();  // Would hang here if it waited for the look-up.
  // `onClose` has run by the time `Close` returns, without a frame in between.
  EXPECT_TRUE(closed);
  EXPECT_FALSE(socket->IsAvailable());

  // The answer arrives only now and names an address where the acceptor listens, so a socket that
  // still used it would show up as a caller within the 300 ms.
  release.set_value();
  EXPECT_FALSE(Caller(300ms)) << "the look-up's answer was used after the close";
}

// The system's look-up cannot be cut short, so an app that ends while one is under way must not wait for it.
TEST_F(LuaSockets, TheEngineEndsWithoutWaitingForASocketsHostLookUp) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  const auto started = std::make_shared<std::atomic<bool>>(false);
  Service<TcpLookUp>().lookUp = [released, started](const std::string&) {
    *started = true;
    released.wait();
    return std::vector<std::string>{"127.0.0.1"};
  };
  const auto socket = Tcp::Create("slow.example", m_port, "slow");
  socket->Open();
  ASSERT_TRUE(WaitUntil([&] { return started->load(); }));

  std::atomic<bool> ended = false, rescued = false;
  // Releases the look-up once the engine has ended, or after 10 seconds if it has not. An engine
  // that waits therefore fails the test through `rescued` and does not hang it.
  std::thread watchdog([&] {
    rescued = !WaitUntil([&] { return ended.load(); }, 10s);
    release.set_value();
  });
  RestartEngine();  // Its Manager closes the socket as it goes.
  ended = true;
  // The thread uses `ended`, `rescued` and `release` by reference, so it must finish before the
  // result is read and before they go out of scope.
  watchdog.join();
  EXPECT_FALSE(rescued) << "the engine's end waited for the look-up";
  EXPECT_FALSE(socket->IsAvailable());
}

}  // namespace
}  // namespace lua
