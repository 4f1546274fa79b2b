/*
 * Buys packs in the shop by web order and by store purchase, and compares what the module
 * announces with the account on the server. A web order leads from a pack's Buy through the
 * details to a page in the browser, and back to a prompt whose Complete starts the polling of the
 * order. A store purchase calls the host, passes its receipt to the relay, polls the order and
 * then tells the host that it is settled. Open must come first: it picks the kind of agent and
 * sets up the lists of credits and settlements that the tests read. Answer and SetFaults then
 * replace what the servers say.
 */
#include "standins/server/web/shop.h"
#include "engine/host/host.h"
#include "engine/io/web_request.h"
#include "framework/config/agent_profiles.h"
#include "framework/start/g_app_info.h"
#include "lobby/shop/mall_window.h"
#include "lobby/shop/refuel_adapter.h"
#include "tests/lobby/lobby_fixture.h"
#include "ui/windows/window_manager.h"

namespace lobby {
namespace {

using standins::PurchaseOutcome;

constexpr char kStoreClass[] = "com.third.vac.VacManage";
constexpr char kAnotherWay[] = "Failed to recharge, try another way to recharge?";
constexpr auto kMall = MallData::kMallWindow, kDetails = MallData::kDetailsWindow, kPrompt = MallData::kPromptWindow;
constexpr char kBox[] = "MsgBoxWindow", kTip[] = "LightMsgWindow";

Bytes Numbers(std::initializer_list<int32_t> numbers) {
  Bytes bytes;
  for (const int32_t number : numbers) Append(bytes, number);
  return bytes;
}

// A byte count and then the JSON: Framed("{") is a 1 followed by that one byte.
Bytes Framed(std::string_view json) {
  Bytes bytes = Numbers({static_cast<int32_t>(json.size())});
  Append(bytes, ByteView(ToBytes(json)));
  return bytes;
}

class Shop : public ServedTest {
 protected:
  void Open(bool storeAgent) {
    Launch("Shop", storeAgent ? StoreStartRecord(m_servers, kUser) : StartRecord(m_servers, kUser, standins::kLobby));
    // Notes the server's balance at the moment the module settles a purchase, so a test can tell
    // that the coins were credited before and not after.
    Host::Provide(kStoreClass, "WWVacFinish", [this](Arguments) {
      m_coinsWhenSettled.push_back(Account().coins);
      return Value();
    });
    EventAggregator::Get().SubscriblePropChange(Owner::Nobody(),
                                                [this](auto& change) { m_credits.push_back(change.addNum); });
    ASSERT_TRUE(Await([] { return Shows(kMall) && Mall()->tressa->RowCount() > 0; }));
    RunFor(0.5);
  }

  static bool Shows(const char* window) {
    return ui::WindowManager::Get() && ui::WindowManager::Get()->IsActiveWindow(window);
  }
  static Ref<MallWindow> Mall() { return ui::WindowManager::Get()->FindWindow(kMall).As<MallWindow>(); }
  // The path starts at Panel/Body, so "../Close" is the Close beside the body. The window must
  // have been opened before.
  static Ref<SceneObject> Part(const char* window, const std::string& path) {
    return ui::WindowManager::Get()->FindWindow(window)->At("Panel/Body/" + path);
  }
  static std::string Read(Ref<SceneObject> part) { return part->Get<Text>()->GetText(); }
  static Ref<SceneObject> Cell(int row, int column) {
    return Mall()->tressa->GetItemViewsHolder(row)->root->At(std::to_string(column));
  }

  void AwaitWindow(const char* window) {
    ASSERT_TRUE(Await([&] { return Shows(window); })) << window;
    RunFor(0.5);
  }
  /// The text of the next box.
  std::string Box() {
    AwaitWindow(kBox);
    return Read(Part(kBox, "Content"));
  }
  /// Quickly, but without outrunning the requests.
  bool AwaitLong(const std::function<bool()>& condition) { return AwaitOutside(condition, 0.03); }

  void SetFaults(const standins::ShopFaults& faults) { m_servers.Shared<standins::Shop>().SetFaults(faults); }
  // Replaces the handler for that message type from now on. m_answered adds up over the types and
  // answers given here and is not set back within a test.
  void Answer(int msgType, Bytes answer) {
    m_servers.webMessages.On(msgType, [this, answer](const standins::SignedRequest&) {
      ++m_answered;
      return answer;
    });
  }
  void Reload(std::string_view catalogue) {
    Answer(QueryStoreConfig::kType, Framed(catalogue));
    // Shared with the subscription, which may outlast this call: at a second Reload the first
    // callback would otherwise write to a variable that is gone.
    const auto arrived = std::make_shared<bool>();
    EventAggregator::Get().Subscrible(EventKeys::KeyGetMallData, Owner::Nobody(), [arrived] { *arrived = true; });
    Mall()->Show();
    ASSERT_TRUE(Await([&] { return *arrived; }));
    RunFor(0.5);
  }
  void Post(const std::string& address) {
    WebQuery query;
    query.method = "POST";
    query.url = address;
    query.body = ToBytes("answer");
    const auto request = WebRequest::Send(query);
    ASSERT_TRUE(Await([&] { return !request->keepWaiting(); }));
    EXPECT_EQ(request->Response().status, 200);
  }

  /// Orders the pack of 150,000 gold, and comes back from its page.
  void OrderOnTheWeb() {
    // Without this, a page from an earlier order would end the wait below at once, and
    // m_pages.at(0) would not be this order's.
    m_pages.clear();
    Click(Cell(0, 2)->At("Buy"));
    AwaitWindow(kDetails);
    Click(Part(kDetails, "Confirm"));
    ASSERT_TRUE(Await([&] { return !m_pages.empty(); }));
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    AwaitWindow(kPrompt);
  }

  /// The result of a store purchase of that pack.
  int Refuel() {
    std::optional<int> result;
    RefuelAdapter::Get()->StartRefuel({103, "test", GOOGLE_PALY, "product"},
                                      [&](int code, auto&, auto*) { result = code; });
    // Started while the first is under way: it must be turned away without its callback being
    // called.
    RefuelAdapter::Get()->StartRefuel({}, [](int, auto&, auto*) { ADD_FAILURE() << "two purchases at once"; });
    EXPECT_TRUE(AwaitLong([&] { return result.has_value(); }));
    return result.value_or(0);
  }

  std::vector<int64_t> m_credits, m_coinsWhenSettled;
  std::atomic<int> m_answered = 0;
};

TEST_F(Shop, APaidWebOrderIsCreditedOnce) {
  Open(false);
  Mall()->Show();
  OrderOnTheWeb();
  EXPECT_EQ(Read(Part(kDetails, "Pack/Value")), "150K + 15,000 Gold");
  // Paid twice at the same address. One credit must come of it: 50,000 + 150,000 + 15,000 =
  // 215,000, announced once as 165,000.
  Post(m_pages.at(0));
  Post(m_pages.at(0));
  Click(Part(kPrompt, "Complete"));
  ASSERT_TRUE(Await([] { return Part(kPrompt, "Paid")->IsActive(); }));
  EXPECT_FALSE(Shows(kTip));
  Click(Part(kPrompt, "Ok"));
  RunFor(4);
  EXPECT_EQ(Read(Part(kMall, "Gold/Text")), "215K");
  EXPECT_EQ(Account().coins, 215'000);
  EXPECT_THAT(m_credits, ElementsAre(165'000));
  EXPECT_TRUE(g_app_info::Get().bGCRefueled);
}

TEST_F(Shop, AnUnpaidWebOrderEndsWithoutAResultAfterTenPolls) {
  Open(false);
  OrderOnTheWeb();
  Answer(RefuelQueryOrderStatus::kType, Numbers({0, 0, 0}));
  Click(Part(kPrompt, "Complete"));
  // Both must hold at the same time: the prompt gives up after exactly ten answers, and an
  // eleventh would let the wait run out.
  ASSERT_TRUE(AwaitLong([&] { return Part(kPrompt, "NoResult")->IsActive() && m_answered == 10; }));
  EXPECT_FALSE(Shows(kTip));
  EXPECT_EQ(Account().coins, 50'000);
  EXPECT_THAT(m_credits, ElementsAre());
}

// The count goes down in the tip that is up: opening it anew each second would play its opening every time, in which
// it is at first unseen and then faint.
TEST_F(Shop, TheTipCountsDownInPlace) {
  Open(false);
  OrderOnTheWeb();
  Answer(RefuelQueryOrderStatus::kType, Numbers({0, 0, 0}));
  Click(Part(kPrompt, "Complete"));
  AwaitWindow(kTip);
  const Ref<SceneObject> tip = ui::WindowManager::Get()->FindWindow(kTip)->At("Panel");
  float faintest = 1;
  for (double waited = 0; waited < 3.2; waited += kFrameSeconds) {
    RunFrame();
    // A lower alpha or a smaller scale brings the product below 1, so the minimum tells whether
    // the tip was played in again during the loop.
    faintest = std::min(faintest, tip->Get<GraphicGroup>()->alpha * tip->LocalScale().x);
  }
  EXPECT_EQ(faintest, 1);
  EXPECT_EQ(Read(tip->At("Text")), "The order is processing, please wait... (27)");
}

TEST_F(Shop, TheTipClosesWheneverThePollingStops) {
  Open(false);
  OrderOnTheWeb();
  Click(Part(kPrompt, "Complete"));
  Click(Part(kPrompt, "NotYet"));
  RunFor(2);
  EXPECT_FALSE(Shows(kTip));

  OrderOnTheWeb();
  // Set after the order has been made, so that it is the polling that fails and not the order.
  m_servers.web.SetFaults({.status = 500});
  Click(Part(kPrompt, "Complete"));
  AwaitWindow(kTip);
  EXPECT_EQ(Box(), kNetworkFailed);
  EXPECT_FALSE(Shows(kTip) || Shows(kPrompt));
}

TEST_F(Shop, ARefusedOrMalformedWebOrderOpensNoPage) {
  Open(false);
  Click(Cell(0, 0)->At("Buy"));
  AwaitWindow(kDetails);
  SetFaults({.orderResult = RefuelGenerateOrder::kUseStore});
  Click(Part(kDetails, "Confirm"));
  EXPECT_EQ(Box(), "Web orders are closed at the moment.");
  // In turn: JSON that breaks off, an array in place of an object, an order without extra_data,
  // and a requestUrl that is a number inside the JSON that extra_data holds as a string.
  for (const char* json : {"{", "[]", R"({"order_no":"1"})", R"({"order_no":"1","extra_data":"{\"requestUrl\":5}"})"}) {
    Click(Part(kBox, "Ok"));
    // The old box has to be gone, or Box() would read it again and not the answer to the next
    // order.
    RunFor(0.5);
    Answer(RefuelGenerateOrder::kType, Framed(json));
    Click(Part(kDetails, "Confirm"));
    EXPECT_EQ(Box(), kUnreadableAnswer) << json;
  }
  EXPECT_THAT(m_pages, ElementsAre());
}

TEST_F(Shop, AStorePurchaseIsSettledAfterItsRelayAndKeepsItsReceiptOutOfTheLog) {
  Open(true);
  Click(Part(kMall, "Tabs/Diamonds"));
  RunFrames(3);
  EXPECT_EQ(Read(Cell(1, 2)->At("Amount")), "2,800");
  Click(Part(kMall, "Tabs/Gold"));
  RunFrames(3);
  Click(Cell(0, 2)->At("Buy"));
  EXPECT_EQ(Box(), "Successfully add 150000 golds.");
  // 50,000 + 150,000: the credit was there when the purchase was settled. The 15,000 that the web
  // order adds is not part of it.
  EXPECT_THAT(m_coinsWhenSettled, ElementsAre(200'000));
  EXPECT_THAT(m_credits, ElementsAre(150'000));
  EXPECT_EQ(Read(Part(kMall, "Gold/Text")), "200K");
  EXPECT_THAT(TakeLogged(LogLevel::Info), testing::Each(testing::Not(HasSubstr("productId"))));

  const auto requests = m_servers.web.Requests();
  const auto relay = std::ranges::find(requests, "/order/receipt/google", &standins::HttpRequest::path);
  ASSERT_NE(relay, requests.end());
  EXPECT_THAT(relay->Parameter("purchaseData"), HasSubstr("com.example.billiards.jb.gold003"));
  Post(Server::vac_url() + "?" + relay->query);
  EXPECT_EQ(Account().coins, 200'000);

  Click(Part(kBox, "Ok"));
  EXPECT_FALSE(Shows(kMall));
}

TEST_F(Shop, AStorePurchaseThatOutlivesTheWindowIsStillAnnounced) {
  Open(true);
  Click(Cell(0, 2)->At("Buy"));
  // Makes sure that the purchase is still running when its window is destroyed, or the rest would
  // prove nothing.
  ASSERT_TRUE(RefuelAdapter::Get()->IsRefueling());
  Mall()->GetObject().DestroyNow();
  EXPECT_EQ(Box(), "Successfully add 150000 golds.");
  EXPECT_THAT(m_credits, ElementsAre(150'000));
  Click(Part(kBox, "Ok"));
  RunFor(0.5);
  EXPECT_FALSE(Shows(kBox) || Shows(kTip));
}

TEST_F(Shop, ARefusedWebOrderOfAStoreAgentGoesFromItsDetailsToTheStore) {
  Open(true);
  // With this flag a store agent's Buy opens the details of a web order; in the tests above,
  // without it, Buy went straight to the store. The server's refusal then sends the purchase back
  // there.
  g_app_info::Get().bGCRefueled = true;
  SetFaults({.orderResult = RefuelGenerateOrder::kUseStore});
  Click(Cell(0, 2)->At("Buy"));
  AwaitWindow(kDetails);
  Click(Part(kDetails, "Confirm"));
  EXPECT_EQ(Box(), "Successfully add 150000 golds.");
  EXPECT_FALSE(Shows(kDetails));
  EXPECT_THAT(m_pages, ElementsAre());
}

TEST_F(Shop, AFailedRelayIsNotSettledAndOffersTheOfficialPage) {
  Open(true);
  SetFaults({.relayStatus = 503});
  Click(Cell(0, 0)->At("Buy"));
  EXPECT_EQ(Box(), kAnotherWay);
  EXPECT_FALSE(Shows(kTip));
  Click(Part(kBox, "Confirm"));
  EXPECT_THAT(m_pages, ElementsAre(Server::web_infull_url() + "?gameId=100001"));

  // A web order that the server sends to the store fails without that offer.
  RunFor(0.5);
  SetFaults({.orderResult = RefuelGenerateOrder::kUseStore, .relayStatus = 503});
  Mall()->StartGC(MallData::Get().GetMallItemInfo(ECurrencyType::Gold, 0), true);
  EXPECT_EQ(Box(), "failed to submit top up data-1");
  EXPECT_THAT(m_coinsWhenSettled, ElementsAre());
  EXPECT_EQ(Account().coins, 50'000);
}

TEST_F(Shop, NoBadAnswerOfTheHostIsASuccess) {
  Open(true);
  for (const auto outcome : {PurchaseOutcome::Cancelled, PurchaseOutcome::Forged, PurchaseOutcome::Garbled}) {
    standins::ProvideAppStore(outcome);
    EXPECT_EQ(Refuel(), -3);
  }
  // The texts are read as a number, a bar and a JSON object. Some lack the bar, the number or the
  // object, and others miss a member or have one of a wrong type; the last is well formed, but its
  // orderId holds characters that have a meaning in a query.
  for (const char* text :
       {"1", "x|{}", "1|", "2|[]", R"(1|{"orderId":"7","originalJson":3,"signature":"s"})",
        R"(3|{"signature":"secret"})", R"(1|{"orderId":"a&b=c","originalJson":"","signature":""})"}) {
    Host::Provide(kStoreClass, "WWVac", [text](Arguments) {
      Host::Send("RefuelAdapter", "CallBackRefuelResult", text);
      return Value();
    });
    EXPECT_EQ(Refuel(), -3) << text;
  }
  // Sent unescaped, orderNo=a&b=c would arrive as "a" and a second parameter b.
  EXPECT_EQ(m_servers.web.Requests().back().Parameter("orderNo"), "a&b=c");
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Each(testing::Not(HasSubstr("secret"))));
  EXPECT_EQ(Account().coins, 50'000);
}

TEST_F(Shop, EachAnswerOfTheServerEndsAStorePurchaseWithItsCode) {
  Open(true);
  // The faults go from the end of a purchase towards its start: the order status, the order
  // itself, then the whole web server. Earlier faults stay in force, but the new one is met before
  // them.
  Answer(RefuelQueryOrderStatus::kType, Numbers({0}));
  EXPECT_EQ(Refuel(), -5);
  // The order stays unpaid: a store purchase asks eight times where the web order asks ten.
  EXPECT_EQ(m_answered, 8);
  Answer(RefuelQueryOrderStatus::kType, Numbers({2}));
  EXPECT_EQ(Refuel(), -7);
  Answer(RefuelQueryOrderStatus::kType, Numbers({1, INT32_MAX}));
  EXPECT_EQ(Refuel(), -1);
  m_servers.webMessages.On(RefuelQueryOrderStatus::kType, [](auto&) -> Bytes { throw standins::Refusal(9, "no"); });
  EXPECT_EQ(Refuel(), -6);
  Answer(RefuelGenerateOrder::kType, Framed(R"({"order_no":[]})"));
  EXPECT_EQ(Refuel(), -1);
  m_servers.web.SetFaults({.junk = true});
  EXPECT_EQ(Refuel(), -99);
}

TEST_F(Shop, TheListFollowsTheCatalogue) {
  Open(false);
  EXPECT_FALSE(Cell(0, 0)->At("Tag")->IsActive());
  EXPECT_EQ(Read(Cell(1, 0)->At("Tag/Text")), "+15%");
  Click(Part(kMall, "Tabs/Diamonds"));
  Mall()->BtnClose();

  // Four entries give three packs in columns 0 to 2: the 7 takes up no column, so the cost of 1500
  // stands in column 1.
  Reload(
      R"({"1001":[{"product_id":"x","cost":1},7,{"product_id":1,"cost":1500},{"product_id":2,"cost":1,"awards":3}]})");
  EXPECT_EQ(MallData::Get().GetCurrencyType(), ECurrencyType::Gold);
  // A member that is missing or of another type takes its default; what is no object is no pack.
  ASSERT_EQ(Mall()->tressa->RowCount(), 1);
  EXPECT_EQ(Read(Cell(0, 0)->At("Buy/Text")), "₱1");
  EXPECT_EQ(Read(Cell(0, 1)->At("Buy/Text")), "₱1.5K");
  EXPECT_EQ(Read(Cell(0, 2)->At("Buy/Text")), "₱1");
  EXPECT_EQ(MallData::Get().GetMallItemInfo(ECurrencyType::Gold, 0)->product_id, 0);
  EXPECT_EQ(MallData::Get().GetMallItemInfo(ECurrencyType::Gold, 2)->awards.size(), 0u);
  Click(Part(kMall, "Tabs/Diamonds"));
  EXPECT_EQ(Mall()->tressa->RowCount(), 0);
  Click(Part(kMall, "Tabs/Gold"));
  Reload("{not json");
  EXPECT_EQ(Mall()->tressa->VisibleItemsCount(), 0);
  EXPECT_FALSE(Part(kMall, "Wait")->IsActive());
}

TEST_F(Shop, TheChargeMethodFollowsTheAgentAndTheBonuses) {
  struct Case {
    int agent;
    bool toppedUp;
    std::vector<int32_t> codes;
    ChargeAdditionRate expected;
  };
  // The expected pair is the method and its bonus. method_with_addition puts the bonus first:
  // method 1 has 5 and 10, of which the first row expects the 10, and method 3 has 20. The third
  // row expects method 1 though the pack lists 3 alone, and the last row expects 3 from an empty
  // list.
  const Case cases[] = {{110'000, false, {3, 1}, {1, 10}}, {410'000, true, {1, 3}, {3, 20}},
                        {110'000, false, {3}, {1, 0}},     {110'000, true, {1, 5, 4}, {4, 0}},
                        {10'000, false, {4, 1}, {1, 10}},  {10'000, false, {}, {3, 0}}};
  int id = 0;
  for (const Case& row : cases) {
    AgentProfiles::GetAgentInfo().m_iAgentID = row.agent;
    g_app_info::Get().bGCRefueled = row.toppedUp;
    MallItemInfo pack;
    pack.product_id = ++id;
    pack.method_codes = row.codes;
    pack.method_with_addition = {{5, 1}, {10, 1}, {20, 3}};
    EXPECT_EQ(MallData::Get().GetProductChargeMethod(pack, false), row.expected) << id;
  }
}

TEST_F(Shop, ThePurchaseRouteFollowsTheHostsPlatform) {
  Open(false);
  MallItemInfo pack;
  pack.product_id = 77;
  pack.method_codes = {GOOGLE_PALY, GCASH};
  struct Case {
    const char* platform;
    int32_t defaultMethod, method;
  };
  // An agent without the store: the web order where the platform lets it choose.
  AgentProfiles::GetAgentInfo().m_iAgentID = 10'000;
  // The pack lists no APPLE_STORE, and iOS gets it all the same; the other two platforms get
  // GCASH. The platform is changed after Open, so it has to be read anew at each question.
  for (const Case& row :
       {Case{"Android", GCASH, GCASH}, Case{"iOS", APPLE_STORE, APPLE_STORE}, Case{"Windows", GCASH, GCASH}}) {
    Host::Device().platform = row.platform;
    EXPECT_EQ(MallData::Get().GetPlatformChargeType(), row.defaultMethod) << row.platform;
    EXPECT_EQ(MallData::Get().GetProductChargeMethod(pack, false).iChargeType, row.method) << row.platform;
  }

  Host::Device().platform = "Windows";
  std::optional<int> result;
  RefuelAdapter::Get()->StartRefuel({103, "test", GOOGLE_PALY, "product"},
                                    [&](int code, auto&, auto*) { result = code; });
  EXPECT_TRUE(AwaitLong([&] { return result.has_value(); }));
  EXPECT_EQ(result, RefuelAdapter::kOrderRefused);
  // A refused purchase must free the adapter, or the next StartRefuel would be turned away.
  EXPECT_FALSE(RefuelAdapter::Get()->IsRefueling());

  // The store purchase of this platform is the host's, which this module does not start: it stays under way.
  Host::Device().platform = "iOS";
  // Stays last, because this purchase does not end and the adapter takes no second one meanwhile.
  RefuelAdapter::Get()->StartRefuel({103, "test", APPLE_STORE, "product"},
                                    [](int, auto&, auto*) { ADD_FAILURE() << "an iOS purchase ended"; });
  RunFor(1);
  EXPECT_TRUE(RefuelAdapter::Get()->IsRefueling());
  EXPECT_EQ(m_answered, 0) << "no order was made";
}

using ShopPictures = Drawn<Shop>;

TEST_P(ShopPictures, EveryScreenIsDrawn) {
  const auto shootGreen = [&](const char* name, Ref<SceneObject> button) {
    RunFor(0.4);
    const Pixel pixel = Shoot(name, button, {0.1f, 0.5f});
    // Green has to exceed red by more than 40, which leaves the exact shade of the button open.
    EXPECT_GT(pixel.g, pixel.r + 40) << name;
  };
  Open(false);
  shootGreen("shop_gold", Cell(1, 2)->At("Buy"));
  Click(Part(kMall, "Tabs/Diamonds"));
  shootGreen("shop_diamonds", Cell(0, 0)->At("Buy"));
  Click(Cell(0, 2)->At("Buy"));
  AwaitWindow(kDetails);
  shootGreen("shop_details", Part(kDetails, "Confirm"));
  Click(Part(kDetails, "../Close"));
  OrderOnTheWeb();
  Click(Part(kPrompt, "Complete"));
  AwaitWindow(kTip);
  shootGreen("shop_asking", Part(kPrompt, "Complete"));
  // The size 1024x768 has its order declined, so the pictures show both results; the Ok button
  // comes up in either case.
  Post(m_pages.at(0) + (GetParam().x == 1024 ? "?answer=decline" : ""));
  ASSERT_TRUE(Await([] { return Part(kPrompt, "Ok")->IsActive(); }));
  shootGreen("shop_result", Part(kPrompt, "Ok"));
  Click(Part(kPrompt, "Ok"));
  Click(Part(kMall, "../Close"));
  shootGreen("shop_front", ui::WindowManager::Get()->FindWindow("ShopFront")->At("Open"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopPictures, ScreenSizes());

}  // namespace
}  // namespace lobby
