// A class script that comes in a package, on a scene object, as content uses one.

#include "lua/behaviours/lua_behaviour.h"
#include "lua/socket/tcp.h"
#include "tests/content/package_fixture.h"
#include "tests/loopback/echo_server.h"
#include "tests/loopback/web_server.h"

namespace content {
namespace {

/// In the place of the module's own class system: only what loading a class and making an instance need.
constexpr char kClasses[] = R"(
  local classes = {}
  function RegClass(class, name) class.__index = class classes[name] = class end
  function NewClass(name) return classes[name] and setmetatable({}, classes[name]) end)";

/// Fetches a word, moves its object by its length, and has it echoed; each socket event must come in a frame of its
/// own.
constexpr char kCourier[] = R"(---@class Courier
Courier = {}
function Courier:Awake() self.heard = "awake " end
function Courier:Start()
  self.heard = self.heard .. "start "
  self.this:StartRoutine(function()
    local request = WebRequest.Get(self.address)
    wait(request)
    self.transform.localPosition = Vec3(#request.text, 0, 0)
    local frames = {}
    local function note(what)
      assert(not frames[Clock.frame], "two events in one frame")
      frames[Clock.frame] = true
      self.heard = self.heard .. what
    end
    local socket = Tcp("127.0.0.1", self.port, "courier")
    socket.onOpen = function() note("<") socket:Send(request.text) end
    socket.onRecv = note
    socket.onClose = function() note(">") end
    socket:Open()
  end)
end
function Courier:OnDestroy() delivered = self.heard end)";

using Scripts = PackageTest;

TEST_F(Scripts, APackagedClassOnAnObjectGetsItsEventsAndWaitsOnTheWebAndASocket) {
  const support::WebServer web([](httplib::Server& server) {
    server.Get("/word", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
  });
  content.PackInto(content.Packaged(), {{"default/Lua/Courier.lua", kCourier}});
  Lua(kClasses);
  SetUpPackages();
  SceneObject::Create("Sockets")->Add<lua::Manager>();
  std::shared_ptr<TextAsset> script;  // The scripts of a package have its label, and no address.
  for (const auto& file : Await(Files().GetAllAssetAt<TextAsset>("Lua"))) {
    if (file->text == kCourier) script = file;
  }
  ASSERT_TRUE(script);

  const support::EchoServer echo(5);
  const auto courier = Build(fmt::format(R"({{"LuaUpdateBehaviour": {{"LuaCode": "Courier", "mLuaParams": [
                {{"name": "address", "String": "{}"}}, {{"name": "port", "Int": {}}}]}}}})",
                                         web.Url("/word"), echo.Port()),
                             [&](const std::string&, const std::type_info&) { return script; });
  const auto heard = [&] { return courier->Get<lua::LuaBehaviour>()->GetLuaInstance()->GetAs<std::string>("heard"); };
  ASSERT_TRUE(AwaitOutside([&] { return heard().ends_with('>'); }));
  EXPECT_EQ(courier->LocalPosition().x, 5);
  courier->DestroyNow();
  EXPECT_EQ(Lua("return delivered"), engine::Value("awake start <hello>"));
}

}  // namespace
}  // namespace content
