/*
 * Exchanges JSON messages between the game and its Android host, with a handler here in the host's
 * place. Requests made in Lua are caught as the host would get them. Notices go the other way,
 * through Host::Send to an object found by name, and set states, raise script events or call a Lua
 * function by its name. After a send a frame is run before the outcome is checked.
 */
#include "engine/core/types/json.h"
#include "engine/host/host.h"
#include "platform/native/native_variants.h"
#include "tests/packing/script_test.h"

namespace platform {
namespace {

using namespace testing;

class Native : public support::ScriptTest {
 protected:
  void Notify(const std::string& name, const std::string& data) {
    Host::Send("AndroidNativeHelper", "OnReceiveMsg", ToJson(ValueMap{{"name", name}, {"data", data}}));
    RunFrame();
  }

  // Scripts reach the same helper through NativeHelper.Get(), so a state that a script changes can
  // be read here.
  engine::Ref<NativeHelper> bridge = AndroidNativeHelper::CreateAnew();
};

TEST_F(Native, EachRequestReachesTheHostAsJson) {
  std::vector<std::string> sent;
  Host::Provide("com.tarnix.sabrilo.JavaBridge", AndroidNativeHelper::kJavaMethod, [&](Arguments arguments) {
    // Parsed and written again, so that the comparison does not hang on how the sender spaces its
    // JSON.
    sent.push_back(ToJson(ParseJson(FromValue<std::string>(arguments[0]))));
    return engine::Value();
  });
  // Moves the update state to Done first, so that Requesting at the end can only come from the
  // request.
  Notify("csharpHMUpdate", "1");
  Lua(R"(local b = NativeHelper.Get()
         b:HideSplashScreen() b:SendReport(2042) b:OpenUrl('a"b') b:DownLoadApK('u')
         b:RequestInstallPermission() b:RequestHMUpdate(true) b:PullNetState())");
  EXPECT_THAT(
      sent,
      ElementsAre(R"({"msgtype":"hideSplash","data":{}})", R"({"msgtype":"report_addRes","data":{"code":2042}})",
                  R"({"msgtype":"openWeb","data":{"url":"a\"b"}})", R"({"msgtype":"updateApk","data":{"url":"u"}})",
                  R"({"msgtype":"requestInstall","data":{}})", R"({"msgtype":"hmUpdate","data":{"force":true}})",
                  R"({"msgtype":"csharpGetNetState","data":{}})"));
  EXPECT_EQ(bridge->GetEHMUpdate(), NativeHelper::EHMUpdate::Requesting);
}

TEST_F(Native, NoticesSetTheStates) {
  // The text of a notice, then the state each of the three notices must lead to. The same text
  // means different things: "0" is Celluar, Denied and Error.
  const struct {
    const char *data, *net, *install, *store;
  } cases[] = {
      {"1", "Wifi", "Granted", "Done"},         {"word", "Celluar", "Requesting", "Requesting"},
      {"0", "Celluar", "Denied", "Error"},      {"-1", "None", "Requesting", "Error"},
      {"2", "Celluar", "Requesting", "Cancle"},
  };
  for (const auto& [data, net, install, store] : cases) {
    // All cases use one helper, so a text that is not understood must set its own state and not
    // keep the last one: "word" turns Granted into Requesting.
    for (const char* name : {"csharpGetNetState", "csharpInstallPermission", "csharpHMUpdate"}) Notify(name, data);
    // Compared with the enum as scripts see it, so this also checks the names and values
    // registered for Lua.
    EXPECT_EQ(ToValue(bridge->GetNetState()), Lua(fmt::format("return ENetState.{}", net))) << data;
    EXPECT_EQ(ToValue(bridge->GetEInstallPermission()), Lua(fmt::format("return EInstallPermission.{}", install)))
        << data;
    EXPECT_EQ(ToValue(bridge->GetEHMUpdate()), Lua(fmt::format("return EHMUpdate.{}", store))) << data;
  }
}

TEST_F(Native, OnlyWellFormedNoticesReachScripts) {
  // One function listens to both events. It gets two numbers from the progress event, and a name
  // with its data from the general one.
  Lua(R"(heard = ''
         local function hear(a, b) heard = heard .. a .. ' ' .. b .. ';' end
         NativeHelper.Get().onDownloadProgressChange:Add(hear)
         NativeHelper.Get().onReceiveMsgEvent:Add(hear))");
  // Only two numbers joined by one dash are passed on. The first of them does not fit in 32 bits.
  for (const char* data : {"5000000000-524288", "1", "1-2-3", "a-b"}) Notify("DownloadProgress", data);
  // Names are matched by case, so this one is no progress notice and goes to the general event.
  Notify("DOWNLOADPROGRESS", "x");
  // Handed over directly, since Notify would wrap each text in valid JSON.
  for (const char* text : {"{", "null", R"({"name": " "})", R"({"name": 3})"}) bridge->OnReceiveMsg(text);

  EXPECT_EQ(Lua("return heard"), "5000000000 524288;DOWNLOADPROGRESS x;");
  const auto unnamed = StartsWith("Parse Json Error msg:");
  // Seven notices were refused, but only four errors are logged.
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(StartsWith("OnReceiveMsgError:"), unnamed, unnamed, unnamed));
}

TEST_F(Native, ARelayCallsTheNamedFunctionWithTheDataAsText) {
  lua::ClassLuaGlobal::Get()->LoadClass(
      "---@class Ear\nEar = {} heard = '' function Ear:Hear(text) heard = heard .. text .. ';' end "
      "function Ear:Fail() error('no') end");
  Lua("SceneObject.Create('Relay'):Add(JavaReceiveMgr):AddLuaClass('Ear')");
  // Data that is text arrives bare, and an object arrives as its JSON. Only the first two messages
  // are heard, and the other four leave three errors between them.
  for (const char* message :
       {R"({"returnFunStr": "Hear", "data": "text"})", R"({"returnFunStr": "Hear", "data": {"a": 1}})",
        R"({"returnFunStr": ""})", R"({"returnFunStr": "Hear"})", "[", R"({"returnFunStr": "Fail", "data": 1})"}) {
    Host::Send("Relay", "ReceiveJava", message);
  }
  RunFrame();
  EXPECT_EQ(Lua("return heard"), R"(text;{"a":1};)");
  EXPECT_THAT(TakeLogged(LogLevel::Error), AllOf(SizeIs(3), Each(StartsWith("message Eroor"))));
}

}  // namespace
}  // namespace platform
