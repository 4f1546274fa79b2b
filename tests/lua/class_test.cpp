/*
 * Follows script classes from their text to their running instances. The lexer tests read the
 * `---@class` and `---@field` lines alone; the others load scripts into `ClassLuaGlobal`, whose
 * classes are then created directly or by a `LuaBehaviour` built from a JSON template. A class has
 * to be loaded before the template that names it is built. Errors are checked through the log,
 * which `TakeLogged` hands over, so the order in which a test takes its messages counts.
 */
#include "engine/dynamics/world.h"
#include "lua/behaviours/lua_behaviour.h"
#include "lua/behaviours/trigger_relay.h"
#include "lua/bridge/host_array.h"
#include "lua/classes/class_lua_global.h"
#include "lua/classes/class_lua_lexer.h"
#include "lua/classes/class_lua_linker.h"
#include "tests/packing/content_test.h"

namespace lua {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every function in the list appends its own name to the global `heard`, with "!" if the host
// object already counts as destroyed. `heard or {}` keeps what was recorded if the script runs
// again.
constexpr const char* kRecorder = R"(---@class Recorder
Recorder = {}
heard = heard or {}
for _, name in ipairs({"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnGUI", "OnApplicationFocus", "OnBuy",
                       "OnDisable", "OnDestroy"}) do
  Recorder[name] = function(self) heard[#heard + 1] = name .. (self.this.IsDestroy and "!" or "") end
end)";

class LuaClasses : public support::ContentTest {
 protected:
  static Value Run(const std::string& source) { return ClassLuaGlobal::Get()->ExecuteString(source); }
  static std::string Load(const std::string& script) { return ClassLuaGlobal::Get()->LoadClass(script); }
  // Empties the record as it returns it, so each check sees just the events since the one before.
  static std::string TakeHeard() {
    return FromValue<std::string>(Run("local h = heard heard = {} return table.concat(h, ' ')"));
  }

  /// Each asset that the template names is a script whose class has that name.
  Ref<SceneObject> BuildScripted(std::string_view json) {
    return Build(json,
                 [](const std::string& name, const std::type_info&) { return std::make_shared<TextAsset>(name, "x"); });
  }
};

TEST(ClassLuaLexer, ReadsTheClassLine) {
  // Blanks and a line end of \r\n are allowed around the parts, and words after the names are
  // ignored. Without a colon the second word is no base, and a colon with nothing behind it gives
  // an empty base. The million blanks make sure that a very long line is read through as well.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"---@class A:B", "A", "B"},
      {"x = 1\r\n  ---  @class  A  :  B and more\nA = {}", "A", "B"},
      {"---@class A B", "A", ""},
      {std::string(1'000'000, ' ') + "---@class A :", "A", ""}};
  for (const auto& [script, name, base] : cases) {
    EXPECT_EQ(ClassLuaLexer(script).GetLuaClassName(), name);
    EXPECT_EQ(ClassLuaLexer(script).GetBaseClassName(), base);
  }
  // A class that Lua cannot name in code, as the last three, would break the text that the scripts are joined into.
  for (const char* script : {"x = 1", "----@class A", "---@type A\n---@class A", "---@classA", "---@class 'x",
                             "---@class Priz\u00D5ePanel : BasePanel", "---@class 9Lives", "---@class end"}) {
    EXPECT_THROW(ClassLuaLexer{script}, ClassLuaSyntaxError) << script;
  }
  // Both endings go, not just the last one.
  EXPECT_EQ(ClassLuaLexer::TrimExtension("Shop.lua.txt"), "Shop");
}

TEST(ClassLuaLexer, TakesThePublicFieldsUpToTheFirstOtherLine) {
  const auto fields =
      ClassLuaLexer(
          "---@class A\n---@field private a number\n---@field public b Game.Card[] note\n\n---@field public c bool")
          .ReadFields();
  // The private field is passed over without ending the list, `b` is taken without its note, and
  // the blank line ends the list, so `c` is not reached.
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].GetFieldName(), "b");
  EXPECT_EQ(fields[0].GetFieldType(), "Game.Card[]");
}

TEST_F(LuaClasses, AClassMayBeLoadedBeforeItsBase) {
  // What stands before the class line is not run, so `skipped` stays nil. The base is still
  // unknown at this point and is found when an instance is made.
  EXPECT_EQ(Load("skipped = true\n---@class Cat : Pet\nCat = {} function Cat:ctor(n) self.trail = self.trail .. n end"),
            "Cat");
  Load("---@class Pet\nPet = {legs = 4} function Pet:ctor() self.trail = 'pet ' end");
  // A script without a class line is run whole and yields an empty name.
  EXPECT_EQ(Load("plain = true"), "");

  const auto cat = ClassLuaGlobal::Get()->NewClass("Cat", ValueList{"cat"});
  // The base's constructor runs first: `Pet` sets "pet " and `Cat` appends its argument "cat".
  EXPECT_EQ(cat->Get("trail"), Value("pet cat"));
  EXPECT_EQ(cat->Get("legs"), Value(4));
  EXPECT_EQ(Run("return plain and not skipped"), Value(true));
}

TEST_F(LuaClasses, JoinedScriptsRegisterTheirClasses) {
  ClassLuaLinker linker;
  // The derived class comes before its base, and `Pet` takes its `legs` from a plain script. The
  // result 4 therefore needs `four` to be set before `Pet` runs, and `Cat` to find a base that was
  // added later.
  for (const char* script : {"---@class Cat : Pet\nCat = {}", "four = 4", "---@class Pet\nPet = {legs = four}"})
    linker.AddScript(script);
  for (const std::string& text : linker.GetLinkedScripts()) Run(text);
  EXPECT_EQ(ClassLuaGlobal::Get()->NewClass("Cat")->Get("legs"), Value(4));
}

// One script fails in each frame and the other in every 120th. The first must be logged whole once
// and then summed up about once a second, so that no failure is lost from the count; the second
// fails too rarely to be summed up. Both run in the same frames, so the two errors must be told
// apart.
TEST_F(LuaClasses, AnErrorAtEveryFrameIsLoggedOnceAndThenCountedOnceASecond) {
  Load("---@class EachFrame\nEachFrame = {}\nfunction EachFrame:Update() error('each frame') end");
  Load(R"(---@class NowAndThen
NowAndThen = {frames = 0}
function NowAndThen:Update()
  NowAndThen.frames = NowAndThen.frames + 1
  if NowAndThen.frames % 120 == 0 then error('now and then') end
end)");
  const auto failing = BuildScripted(R"({"LuaUpdateBehaviour": {"LuaCode": "EachFrame"}})");
  BuildScripted(R"({"LuaUpdateBehaviour": {"LuaCode": "NowAndThen"}})");
  const int64_t first = Clock::Frame();
  RunFor(10);
  const int64_t frames = Clock::Frame() - first;
  // Stops the first script after `frames` frames; the two further seconds let the last count,
  // which is still open, reach the log.
  failing->SetActive(false);
  RunFor(2);

  const std::vector<std::string> exceptions = TakeLogged(LogLevel::Exception);
  const auto logged = [&](const char* error) {
    return std::ranges::count_if(exceptions, [&](const std::string& line) { return line.find(error) != line.npos; });
  };
  EXPECT_EQ(logged("EachFrame:3: each frame"), 1);
  // The second script goes on for all 12 seconds: at 60 frames a second that makes 720 frames, and
  // 720 / 120 = 6 errors.
  EXPECT_EQ(logged("NowAndThen:5: now and then"), 6) << "two seconds apart, each is logged whole";
  int64_t counted = 0;
  const std::vector<std::string> counts = TakeLogged(LogLevel::Error);
  for (const std::string& line : counts) {
    int times = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "The same error came %d more times in", &times), 1) << line;
    EXPECT_THAT(line, testing::EndsWith("EachFrame:3: each frame"));
    counted += times;
  }
  // The whole message stands for the first failure and the counts for the rest, so together they
  // must give the number of frames.
  EXPECT_EQ(counted + 1, frames);
  // Ten seconds give about ten counts; one more or less depends on where the seconds begin and
  // end.
  EXPECT_THAT(counts.size(), testing::AllOf(testing::Ge(9u), testing::Le(11u)));
}

TEST_F(LuaClasses, BadScriptsAreReported) {
  EXPECT_EQ(Load(" \n"), "");
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("class lua load error : script empty"));
  EXPECT_THROW(Load("-- one\n---@class Bad\nerror('no')"), LuaError);
  // A failing load logs the error first and then the script, beside throwing. The line number
  // counts from the top of the script, comment included.
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(HasSubstr("Bad:3: no"), HasSubstr("---@class Bad")));
  std::string longScript = "---@class Long\nLong = = 1";
  for (int line = 3; line <= 25; ++line) longScript += fmt::format("\n-- line {}", line);
  EXPECT_THROW(Load(longScript), LuaError);
  EXPECT_THAT(TakeLogged(LogLevel::Error),
              ElementsAre(HasSubstr("Long:2: unexpected symbol"), testing::EndsWith("\n-- line 10\n… (15 more lines)")))
      << "the script is cut to its first ten lines";

  // The name closes a quote and goes on as code. It must be treated as a plain name that no class
  // has, and `injected` must stay nil.
  EXPECT_EQ(ClassLuaGlobal::Get()->NewClass("x') injected = true --"), nullptr);
  EXPECT_TRUE(Run("return injected").IsNil());

  BuildScripted(R"({"LuaUpdateBehaviour": {"LuaCode": "Absent"}})");
  // Three frames pass, yet the absent class is reported once.
  RunFrames(3);
  EXPECT_THAT(TakeLogged(LogLevel::Exception), ElementsAre(HasSubstr("\"Absent\"")));
}

TEST_F(LuaClasses, ABehaviourGetsItsEventsByName) {
  Load(kRecorder);
  // The template says "Recorder.lua" while the class is `Recorder`, so the ending is cut off
  // before the class is looked up.
  const auto object = BuildScripted(R"({"Canvas": {}, "LuaUpdateBehaviour": {"LuaCode": "Recorder.lua"},
    "children": [{"name": "OnBuy", "Image": {}, "Button": {"click": "OnButtonClick"}}]})");
  RunFrame();
  Engine::SetFocus(true);
  EXPECT_EQ(TakeHeard(), "Awake OnEnable Start Update LateUpdate OnGUI OnApplicationFocus");
  // The script's function is chosen by the name of the clicked object, "OnBuy", while the
  // template's "OnButtonClick" is the handler in between.
  Click(object->At("OnBuy"));
  EXPECT_THAT(TakeHeard(), HasSubstr("OnBuy"));

  object->Get<LuaBehaviour>()->AttachLuaClass("Recorder");
  object->DestroyNow();
  // Attaching a class again ends the old instance while the object still lives, so the first
  // `OnDestroy` has no "!". The new instance hears `Awake`, then the two events of the object's
  // end, the last of them when the object already counts as destroyed.
  EXPECT_EQ(TakeHeard(), "OnDestroy Awake OnDisable OnDestroy!");
}

TEST_F(LuaClasses, ParametersBecomeFieldsAndBehavioursTheirInstances) {
  Load(
      "---@class Holder\nHolder = {}\n"
      "function Holder:Read() self.list[1] = 'b' return self.list[0] .. self.list[1] .. self.list.Length .. #self.list "
      "end");
  // A parameter without a value gets the default of its type: `System.Int32` gives 0 and the
  // unknown `Thing` gives nil. A `boolVal` of -1 means false. The template is cloned before it is
  // read, so `peer` and the list must point into the copy and not at the original's children.
  const auto holder = BuildScripted(R"({"LuaBehaviour": {"LuaCode": "Holder", "mLuaParams": [
      {"name": "zero", "mTypeName": "System.Int32"}, {"name": "unset", "mTypeName": "Thing"}, {"name": "off", "boolVal": -1},
      {"name": "peer", "orbelObj": "Peer:LuaBehaviour"}, {"name": "list", "arrObj": [{"String": "a"}, {"orbelObj": "Peer"}]}]},
    "children": [{"name": "Peer", "LuaBehaviour": {"LuaCode": "Holder"}}]})")
                          ->Clone();
  const auto instance = holder->Get<LuaBehaviour>()->GetLuaInstance();

  EXPECT_EQ(instance->Get("zero"), Value(0));
  EXPECT_TRUE(instance->Get("unset").IsNil());
  EXPECT_EQ(instance->Get("off"), Value(false));
  EXPECT_EQ(instance->Get("peer"), ToValue(holder->At<LuaBehaviour>("Peer")->GetLuaInstance()));
  const auto* list = dynamic_cast<const HostArray*>(instance->Get("list").GetObject());
  ASSERT_TRUE(list) << "an array parameter reaches the script as a host array, not a table";
  EXPECT_EQ(list->Items(), (ValueList{"a", ToValue(holder->At("Peer"))}));
  // The array counts from 0 as the host does: `list[0]` is "a", `list[1]` has just been set to
  // "b", and both `Length` and `#` give 2, hence "ab22".
  EXPECT_EQ(holder->Get<LuaBehaviour>()->CallLua("Read"), Value("ab22"));
  EXPECT_EQ(list->At(1), Value("b"));
}

TEST_F(LuaClasses, AMissingFunctionStaysMissingAndAFailingOneKeepsItsInstance) {
  Load("---@class Late\nLate = {} function Late:Fail() error('broken') end function Late:Twice(n) return 2 * n end");
  const auto behaviour = BuildScripted(R"({"LuaBehaviour": {"LuaCode": "Late"}})")->Get<LuaBehaviour>();
  // This first call finds nothing, and that result is kept: defining `Greet` afterwards does not
  // change what the behaviour answers.
  behaviour->CallLua("Greet");
  Run("function Late:Greet() return 'hello' end");
  EXPECT_TRUE(behaviour->CallLua("Greet").IsNil());
  EXPECT_THROW(behaviour->CallLua("Fail"), LuaError);

  // True says that there was a state to delete, so the second call returns false. The behaviour
  // keeps its instance and can still call `Twice`, while the state that `Get` makes next knows no
  // class `Late`.
  EXPECT_TRUE(ClassLuaGlobal::Delete());
  EXPECT_FALSE(ClassLuaGlobal::Delete());
  RunFrame();
  EXPECT_EQ(behaviour->CallLua("Twice", ValueList{4}), Value(8));
  EXPECT_EQ(ClassLuaGlobal::Get()->NewClass("Late"), nullptr);
}

TEST_F(LuaClasses, APocketsTriggerEventsReachTheLuaBehaviourOnItsObject) {
  Load(R"(---@class Pocket
    Pocket = {heard = ""}
    function Pocket:OnTriggerEnter(other) self.heard = self.heard .. "in " .. other.tag .. " " end
    function Pocket:OnTriggerExit(other) self.heard = self.heard .. "out " .. other.tag .. " " end)");
  const auto pocket = BuildScripted(R"({"LuaBehaviour": {"LuaCode": "Pocket"}, "TriggerRelay": {}})");
  World world;
  world.Add(Collider{"pocket", {Box({0.5f, 0, 0}, {0.2f, 1, 1})}, 0, true}).triggerListener =
      pocket->Get<TriggerRelay>()->Listener();
  world.Add(Body{.velocity = {1, 0, 0}, .radius = 0.03f, .sensorRadius = 0.03f, .tag = 3, .hasWeight = false});
  // 200 steps of 0.005 make one second, in which a body of speed 1 passes the box at x = 0.5 and
  // leaves it again.
  for (int step = 0; step < 200; ++step) world.Step(0.005f);
  const auto heard = [&] { return pocket->Get<LuaBehaviour>()->GetLuaInstance()->GetAs<std::string>("heard"); };
  EXPECT_EQ(heard(), "") << "nothing reaches a script from inside a step";
  // The relay holds the events back until a frame and then passes them on in order.
  RunFrame();
  EXPECT_EQ(heard(), "in 3 out 3 ");

  // The listener is held beyond the life of its object, as a world that still steps might do.
  const auto listener = pocket->Get<TriggerRelay>()->Listener();
  pocket->DestroyNow();
  listener->OnTriggerEnter(Collider{}, Body{});  // Its relay is gone: nothing happens.
}

}  // namespace
}  // namespace lua
