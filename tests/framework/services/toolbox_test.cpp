/*
 * Checks formatting, compression, storage, containers, pooling and the bridge to the host, mostly
 * by comparing results with literal values at the edges of their ranges. The later fixture
 * registers host methods that record their arguments and return a chosen answer, so a call can be
 * followed from facade or script signature to what the host receives. Errors that a helper logs
 * instead of throwing are taken from the log and compared as well.
 */
#include <set>

#include "engine/canvas/canvas.h"
#include "engine/host/host.h"
#include "engine/io/preferences.h"
#include "engine/render/world/shapes.h"
#include "framework/common/collections.h"
#include "framework/common/common_method.h"
#include "framework/common/object_pool.h"
#include "framework/common/player_prefs_util.h"
#include "framework/common/singleton.h"
#include "framework/common/tree.h"
#include "framework/host/native_bridge.h"
#include "framework/host/platform_api.h"
#include "framework/resources/asset_util.h"
#include "tests/packing/content_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using Toolbox = support::ContentTest;

TEST_F(Toolbox, MoneyIsCutAndNeverRounded) {
  // Type 0 keeps up to two decimals and drops trailing zeros, type 2 keeps none, and type 33 shows
  // three digits including zeros. Digits are cut toward zero: 1999 gives 1.99K and -123456 gives
  // -123.45K. INT64_MIN is listed because its magnitude does not fit an int64_t.
  const std::tuple<int64_t, int, const char*> cases[] = {
      {999, 0, "999"},          {1234, 0, "1.23K"},       {1205, 0, "1.2K"},         {1005, 0, "1K"},
      {1050, 0, "1.05K"},       {1999, 0, "1.99K"},       {1999, 2, "1K"},           {1000, 33, "1.00K"},
      {12345, 33, "12.3K"},     {123456, 33, "123K"},     {1234567, 1, "1,234,567"}, {1234567, 4, "1.234.567"},
      {1234567, 7, "1234567"},  {INT64_MAX, 0, "9.22MT"}, {INT64_MIN, 0, "-9.22MT"}, {-999, 0, "-999"},
      {-123456, 0, "-123.45K"}, {-12345, 33, "-12.3K"}};
  for (const auto& [amount, type, text] : cases) EXPECT_EQ(CommonMethod::MoneyString(amount, type), text);
  EXPECT_EQ(CommonMethod::MoneyString(1500, 0, true), "+1.5K");
  // Zero gets no plus sign even when one is asked for.
  EXPECT_EQ(CommonMethod::MoneyString(0, 0, true), "0");
}

TEST_F(Toolbox, NamesAndIdsAreMasked) {
  // Seven units are kept and longer names are cut to four. The units match UTF-16: the last name
  // has 1 + 4 * 2 = 9, and since a cut at four would split the second emoji, that one is dropped
  // whole. The Chinese name has four units, though twelve bytes in UTF-8.
  const std::pair<const char*, const char*> names[] = {{"  Al Bo ", "Al"},       {"Gabriel", "Gabriel"},
                                                       {"Gabriela", "Gabr..."},  {"   ", "*******"},
                                                       {"台球大师", "台球大师"}, {"a🎱🎱🎱🎱", "a🎱..."}};
  for (const auto& [name, masked] : names) EXPECT_EQ(CommonMethod::GetHideNickName(name), masked);
  // At most the last four digits are shown, and stars fill the text to eight characters.
  EXPECT_EQ(CommonMethod::GetHideIDString(12), "******12");
  EXPECT_EQ(CommonMethod::GetHideIDString(123456), "****3456");
}

TEST_F(Toolbox, DecompressionTrustsNeitherTheTrailerNorTheSize) {
  const Bytes plain(5000, 7), packed = CommonMethod::CompressBytes(plain);
  EXPECT_EQ(CommonMethod::DecompressBytes(packed), plain);
  for (const size_t fromEnd : {1, 5}) {  // The size, and the checksum.
    Bytes damaged = packed;
    // The packed data before the trailer stays intact, so the refusal has to come from comparing
    // the trailer with the unpacked result.
    damaged[damaged.size() - fromEnd] ^= 0x7f;
    EXPECT_THROW(CommonMethod::DecompressBytes(damaged), FormatError);
  }
  // One byte over 32 MiB is refused even though the trailer is true.
  EXPECT_THROW(CommonMethod::DecompressBytes(CommonMethod::CompressBytes(Bytes((32 << 20) + 1))), FormatError);
}

TEST_F(Toolbox, ShufflingReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // The set counts distinct orders. With a fair shuffle, the chance that 200 draws miss one of the
  // six is about 1 in 10^15.
  for (int i = 0; i < 200; ++i) orders.insert(ListUtil::RandomSort<int>({1, 2, 3}));
  EXPECT_EQ(orders.size(), 6);
}

TEST_F(Toolbox, PreferencesKeepTheirSuffixedKeys) {
  EXPECT_THAT(PlayerPrefsUtil::GetIntArray("k"), ElementsAre(0));
  PlayerPrefsUtil::SetIntArray("k", {5, 6, 7});
  // A shorter array changes the stored length but leaves the old elements behind, which is why
  // kIntArray2 still reads 7 below.
  PlayerPrefsUtil::SetIntArray("k", {9});
  PlayerPrefsUtil::SetBool("k", true);
  PlayerPrefsUtil::SetQuaternion("k", Quat(4, 1, 2, 3));
  // Deletes the bare key, so the values under suffixed keys survive.
  PlayerPrefsUtil::DeleteKey("k");
  RestartEngine();
  EXPECT_THAT(PlayerPrefsUtil::GetIntArray("k"), ElementsAre(9));
  EXPECT_EQ(Preferences::GetInt("kIntArray2"), 7);
  EXPECT_EQ(Preferences::GetText("kBool"), "True");
  EXPECT_EQ(Preferences::GetFloat("kQuaternionW"), 4);
  EXPECT_EQ(PlayerPrefsUtil::GetQuaternion("k"), Quat(4, 1, 2, 3));
}

TEST_F(Toolbox, TheNewestSingletonIsRegisteredUntilAnyIsDestroyed) {
  struct Only : SingletonObject<Only> {};
  EXPECT_FALSE(Only::Get());
  const auto first = SceneObject::Create("First")->Add<Only>(), second = SceneObject::Create("Second")->Add<Only>();
  EXPECT_EQ(Only::Instance(), second);
  // The first is no longer the registered one, yet its destruction clears the registration while
  // the second still lives.
  first->DestroyNow();
  EXPECT_FALSE(Only::Get());
}

TEST_F(Toolbox, ATreeIsWalkedInBothOrders) {
  Tree<char> tree('a');
  tree.Add('b');
  tree.Add('c');
  // Adding under a parent returns that parent, not the new node.
  EXPECT_EQ(tree.Add('b', 'd'), tree.Find('b'));
  EXPECT_FALSE(tree.Add('x', 'y'));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("[Tree][Add] -> error parent is null"));
  std::string seen;
  const auto note = [&](TreeNode<char>& node) { seen += *node.Value(); };
  tree.Dfs(note);
  tree.Bfs(note);
  // Depth first gives abdc, with d directly after its parent b; breadth first gives abcd.
  EXPECT_EQ(seen, "abdcabcd");
}

TEST_F(Toolbox, BadNumbersAndIndicesAreRefused) {
  EXPECT_EQ(EnumUtils::ValueOf<Blend>(2), Blend::Add);
  EXPECT_THROW(EnumUtils::ValueOf<Blend>(9), Error);
  std::vector<int> numbers{1};
  ArrayHelper::AddArrayElement(numbers, 2);
  // -1 and 2, which equals the size, are ignored; index 0 then removes the 1.
  for (const int index : {-1, 2, 0}) ArrayHelper::DeleteArrayElement(numbers, index);
  EXPECT_THAT(numbers, ElementsAre(2));
}

TEST_F(Toolbox, ThePoolGivesTheOldestLivingObjectAndThenCopies) {
  const auto pool = GameObjectPoolContain::GetInstance();
  AssetUtil::SetAsset(2, "Coin", SceneObject::Create("Coin"));
  // The pool is still empty, so these are three copies of the asset.
  const std::array coins{pool->GetGameObject(2, "Coin"), pool->GetGameObject(2, "Coin"),
                         pool->GetGameObject(2, "Coin")};
  for (const auto& coin : coins) pool->ReturnGameObject("Coin", coin);
  coins[0]->DestroyNow();
  Scenes::LoadNow(*Template::Parse("Next", "{}"));
  ASSERT_TRUE(coins[1]);
  // The destroyed coin at the head of the queue is skipped, and the pooled ones have outlived the
  // change of scene. The object is handed out inactive, so the caller has to switch it on.
  EXPECT_EQ(pool->GetGameObject(2, "Coin"), coins[1]);
  EXPECT_FALSE(coins[1]->IsActiveSelf());
  pool->DestroyGameObject("Coin");
  // The pooled coin is gone after a frame. The request below then finds neither a pooled object
  // nor an asset to copy, so it logs and gives null.
  RunFrame();
  EXPECT_FALSE(coins[2]);
  EXPECT_FALSE(pool->GetGameObject(2, "Coin"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("obj[Coin] == null"));
}

TEST_F(Toolbox, OrdersAreRaisedByTheParentsCanvas) {
  const auto root =
      Build(R"({"Canvas": {"order": 10}, "children": [{"name": "Layer", "Canvas": {"order": 1}, "children": [
    {"name": "Glow", "active": false, "WorldSprite": {"sortingOrder": 2}, "WorldMask": {"backOrder": 0, "frontOrder": 5}}]}]})");
  CommonMethod::AjustOrder(root);
  // Adds the 10 of the root's canvas, not the Layer's own raised 11, to the Layer and what lies
  // below it, inactive objects included: 1, 2 and 5 become 11, 12 and 15. The call on the root
  // raised nothing, having no canvas above it.
  CommonMethod::AjustOrder(root->At("Layer"));
  EXPECT_EQ(root->At<Canvas>("Layer")->order, 11);
  EXPECT_EQ(root->At<WorldSprite>("Layer/Glow")->sortingOrder, 12);
  EXPECT_EQ(root->At<WorldMask>("Layer/Glow")->frontOrder, 15);
}

TEST_F(Toolbox, ATextIsCutOnlyAsFarAsItMustBe) {
  const auto label = SceneObject::Create("Label")->Add<Text>();
  label->SetText("Cham...");
  const float width = label->PreferredWidth();
  for (auto [text, cut] : {std::pair<std::string, std::string>{"Championship", "Cham..."}, {"Cue", "Cue"}}) {
    // Changes both the string passed in and the label. The width is exactly that of the expected
    // result, so the dots must be counted in it.
    TextUtil::CutStrWidth(label, text, width);
    EXPECT_EQ(text, cut);
    EXPECT_EQ(label->GetText(), cut);
  }
}

class HostCalls : public support::ContentTest {
 protected:
  void Answer(std::string_view method, Value answer = {}) {
    // Copies the arguments so that they can be compared after the call; a later call replaces
    // them.
    Host::Provide("com.base.AndroidApi", method, [this, answer](Arguments arguments) {
      m_received.assign(arguments.begin(), arguments.end());
      return answer;
    });
  }

  ValueList m_received;
};

TEST_F(HostCalls, TheFacadeShapesArgumentsAndAnswers) {
  for (const char* method : {"OpenWebView", "FinishActivity", "GetIMEI"}) Answer(method);
  PlatformAPI::OpenWebView("u", "Title", true, " extra");
  EXPECT_EQ(m_received, (ValueList{"u", "Title extra", "1"}));
  PlatformAPI::OpenActivity("com.lobby.MainActivity", "{}");
  // OpenActivity arrives at the host's FinishActivity, and the activity's name is not among the
  // arguments.
  EXPECT_EQ(m_received, (ValueList{-1, "{}"}));
  EXPECT_EQ(PlatformAPI::GetIMEI(), "null");
  // No host method was provided for this call, which makes it throw, whereas an empty answer to
  // GetIMEI becomes the text "null".
  EXPECT_THROW(PlatformAPI::WWVacFinish(2), HostError);
  EXPECT_EQ(PlatformAPI::GetNetStatusID(), 2);
  Host::Device().network = Network::Carrier;
  EXPECT_EQ(PlatformAPI::GetNetStatusName(), "GPRS");
}

TEST_F(HostCalls, ScriptsCallBySignature) {
  Answer("Mix", 42);
  const auto call = [](const char* signature, Value table) {
    const ValueList arguments{"com.base.AndroidApi", "Mix", signature, table};
    return Types::Find("NativeBridge")->FindMethod("CallStaticIntMethod")->Call(nullptr, arguments);
  };
  EXPECT_EQ(call("(AIZCD)V", ValueList{"x", 5, true, "AB", 2}), Value(42));
  // One letter converts one element of the table: C turns "AB" into the code of its first
  // character, 65, and D turns 2 into 2.0. The V does not keep the answer 42 from coming back.
  EXPECT_EQ(m_received, (ValueList{"x", 5, true, 65, 2.0}));
  // Without a table no arguments are passed, whatever the signature lists; a table that is too
  // short throws, as the last check shows.
  call("(AI)V", {});
  EXPECT_TRUE(m_received.empty());
  EXPECT_THAT([&] { call("(X)V", ValueList{1}); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("Error methodSignature: (X)V")));
  EXPECT_THROW(call("(II)V", ValueList{1}), TypeError);
}

}  // namespace
}  // namespace framework
