#include "lua/socket/tcp.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "lua/behaviours/lua_behaviour.h"
#include "lua/classes/class_lua_global.h"
#include "tests/loopback/echo_server.h"
#include "tests/loopback/web_server.h"
#include "tests/packing/content_test.h"

namespace lua {
namespace {

using asio::ip::tcp;
using testing::HasSubstr;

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
    socket.onOpen = function() note("<") assert(socket:Send(request.text)) end
    socket.onRecv = note
    socket.onClose = function() note(">") end
    socket:Open()
  end)
end)";

class LuaSockets : public support::ContentTest {
 protected:
  LuaSockets() { SceneObject::Create("Manager")->Add<Manager>(); }

  asio::io_context m_io;
  tcp::acceptor m_acceptor{m_io, {asio::ip::address_v4::loopback(), 0}};
  const uint16_t m_port = m_acceptor.local_endpoint().port();
};

TEST_F(LuaSockets, AScriptFetchesAPageAndHasItEchoedOneEventAFrame) {
  const support::WebServer web([](httplib::Server& server) {
    server.Get("/word", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
  });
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
  m_acceptor.close();
  auto socket = Tcp::Create("127.0.0.1", m_port, "refused");
  EXPECT_FALSE(socket->Send({1}));
  EXPECT_THAT(TakeLogged(LogLevel::Error).back(), HasSubstr("Tcp0【refused:127.0.0.1:"));

  int code = 0;
  socket->onError = [&](int errorCode) { code = errorCode; };
  socket->Open();
  ASSERT_TRUE(AwaitOutside([&] { return code != 0; }));
  EXPECT_EQ(code, ECONNREFUSED);
  EXPECT_FALSE(socket->IsDepraved());

  socket->Close();
  RunFrame();
  EXPECT_EQ(socket.use_count(), 1);
  EXPECT_THROW(Tcp::Create("1.2.3.400", 1, "bad"), FormatError);
}

TEST_F(LuaSockets, AllThatWasSentJustBeforeClosingArrives) {
  const auto socket = Tcp::Create("127.0.0.1", m_port, "brief");
  socket->onOpen = [&] {
    for (const char* piece : {"one ", "two ", "three"}) EXPECT_TRUE(socket->Send(ToBytes(piece)));
    socket->Close();
  };
  socket->Open();
  ASSERT_TRUE(AwaitOutside([&] { return socket->IsDepraved(); }));

  tcp::socket peer = m_acceptor.accept();
  std::string received;
  asio::error_code end;
  asio::read(peer, asio::dynamic_buffer(received), end);
  EXPECT_EQ(received, "one two three");
}

}  // namespace
}  // namespace lua
