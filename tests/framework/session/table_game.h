// A two-seat game that adds nothing to the framework's classes but notes of what its hooks are told.
#pragma once

#include "framework/panels/msg_box.h"
#include "framework/scene/base_scene.h"
#include "framework/session/base_game_logic_mediator.h"
#include "framework/state/globe_data.h"
#include "framework/table/ag_logic_command.h"
#include "framework/table/ag_send_msg.h"
#include "standins/server/core/game_server.h"
#include "tests/framework/session/hosted_test.h"

namespace framework {

using Notes = std::vector<std::string>;

// GdUtil::Init takes this type as the table; its seats are filled through CreatePlayerNode, here
// with the plain base node.
struct PairTable : AG_TableItem {
  PairTable() : AG_TableItem(2) {}
  std::shared_ptr<AG_PlayerNode> CreatePlayerNode() override { return std::make_shared<AG_PlayerNode>(); }
};

// The overrides do not call the base, so a hook leaves a note and has no other effect. Notes stand
// in call order, with the seat or user ID where the hook is given one.
struct NotingCommand : AG_LogicCommand {
  void MySelfAgainBack() override { notes.push_back("back"); }
  void OtherPlayerAgainBack(int seat) override { notes.push_back(fmt::format("back {}", seat)); }
  void OtherPlayerDisconnect(int seat) override { notes.push_back(fmt::format("dropped {}", seat)); }
  void SubPlayerFromTable(AG_PlayerNode& player) override { notes.push_back(fmt::format("gone {}", player.iUserID)); }
  void OneGameResetGameInfo() override { notes.push_back("reset"); }
  void PlayerStandUp() override { notes.push_back("stood up"); }

  Notes notes;
};

// Both message handlers take their note first and then pass the message to the base, which still
// does its work. The other hooks replace the base and append to one string, so order and repeats
// show: quitting twice reads "quitquit".
struct NotingMediator : BaseGameLogicMediator {
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override {
    messages.push_back(msgType);
    BaseGameLogicMediator::HandleNetMsg(msgType, msg, key);
  }
  void HandleInsideMsg(const std::string& msgType, const net::MsgContent& content) override {
    events.push_back(msgType);
    BaseGameLogicMediator::HandleInsideMsg(msgType, content);
  }
  void QuitGame() override { outcome += "quit"; }
  void QuitGameToLogin() override { outcome += "login"; }
  void CallBackAuthenResOK() override { outcome += "admitted"; }
  void CallBackHandleActiveMoney(int type, int count) override { outcome += fmt::format("[money {} {}]", type, count); }
  void CallBackHandleActGameBaseTaskInfo(ByteView msg) override { outcome += fmt::format("[task {}]", msg.size()); }
  void CallBackHandleActGameBaseTaskTips(int state, const std::string& tips) override {
    outcome += fmt::format("[tips {} {}]", state, tips);
  }
  void HandleServiceReloadNotice() override { outcome += "[reload]"; }

  std::vector<int> messages;
  Notes events;
  std::string outcome;
};

struct PlainBox : MsgBoxLogic {
  void UpdateTimer() override {}
  void SetMsgBoxBtnName(const std::string&, const std::string&, const std::string&) override {}
};

struct TableGameScene : BaseScene {
  explicit TableGameScene(uint16_t port) : port(port) {}

  // Init must come first, since it creates the parameters that the next lines fill. The sender and
  // the dispatcher set up in GetSceneInitInfo share m_strMainKey, so that messages go out on this
  // scene's link.
  void InitBefore() override {
    GdUtil::Init<AG_PlayerNode, PairTable, AG_GlobalParams>();
    GdUtil::GlobalParams().SetGameInfo("127.0.0.1", port, "", 0);
    AG_SendMsg::SetInstance(std::make_shared<AG_SendMsg>());
    AG_SendMsg::GetInstance()->SetDefaultSendMsgKey(GdUtil::GlobalParams().m_strMainKey);
  }
  std::optional<SceneInitInfo> GetSceneInitInfo() override {
    command = GetObject().Add<NotingCommand>();
    return SceneInitInfo{
        .m_lisGameLogicCommand = {command},
        .m_lisGameLogicMediator = {&mediator},
        .dispatcherInfo = {
            .m_dispatcherKey = GdUtil::GlobalParams().m_strMainKey, .m_strIp = "127.0.0.1", .m_iPort = port}};
  }

  uint16_t port;
  Ref<NotingCommand> command;
  // Handed to the framework by address, so it must stay a member that lives as long as the scene.
  NotingMediator mediator;
};

/// The server says only what the test has it say. Waiting for the other side takes no time on the clock.
class TableGameTest : public HostedTest {
 protected:
  using Message = AG_FactoryMessage;
  static constexpr int kOwnId = 7;

  TableGameTest() {
    m_start = {.iUserID = kOwnId, .szUserToken = "secret-token", .iGameID = 1009, .iVipType = 3};
    m_server.On(Message::AUTHEN_REQ_MSG, [this](standins::Link&, ByteView message) {
      m_request = net::XConvert::ToObject<AuthenReqDef>(message);
    });
  }
  // Members are destroyed in reverse order, m_request and m_server before m_loop. A loop still
  // running could call the handler above, which writes to m_request, after that is gone.
  ~TableGameTest() override { m_loop.Stop(); }

  /// A fresh scene, up to the moment at which its link has come up.
  void Connect() {
    EnterScene("SampleGame");
    // The link of an earlier scene must be gone first, as Post sends on the last link in the list.
    ASSERT_TRUE(AwaitOutside([this] { return m_server.Links().empty(); }));
    const auto object = SceneObject::Create("Game");
    m_box = object->Add<PlainBox>();
    CMsgBox::ShareMsgBox().ImpMsgBox(m_box);
    m_scene = object->Add<TableGameScene>(m_server.Port());
    ASSERT_TRUE(RunUntil([this] { return IsConnected(); }));
    RunFrame();
    // Called for its wait alone: once it returns, the login request has arrived and m_request is
    // filled.
    Sent(Message::AUTHEN_REQ_MSG);
  }

  bool IsConnected() const {
    const auto transport = net::DispatcherUtil::GetDispatcher(net::DispatcherUtil::DefaultKey());
    return transport && transport->IsConnect();
  }

  void Post(int msgType, const auto&... records) {
    // The records are captured by reference, which relies on Call returning only after the lambda
    // has run. A link must exist, so Connect comes first.
    m_loop.Call([&] { m_server.Links().back()->Send(msgType, records...); });
  }
  /// Posts it, and waits until a message has been delivered.
  void Say(int msgType, const auto&... records) {
    // Counted before posting, so that a quick delivery is not missed. Messages are then pumped by
    // hand without running a frame, and any message that arrives ends the wait, not just this one.
    const size_t before = Mediator().messages.size();
    Post(msgType, records...);
    ASSERT_TRUE(AwaitOutside([&] {
      m_scene->Get<SimpleMsgDispatch>()->RefreshNetMsg();
      return Mediator().messages.size() > before;
    }));
  }

  /// How many of a type the server has had, once all that is under way has arrived.
  int Sent(int msgType) {
    constexpr int kMarker = 1;
    // The marker goes out last on the same ordered link. If the server had counted 2 markers, then
    // at 3 all that was sent earlier has arrived too, and the count for msgType can be read.
    const int before = m_server.Received(kMarker);
    net::DispatcherUtil::SendMsg(kMarker, net::MsgHeadDef{});
    EXPECT_TRUE(AwaitOutside([&] { return m_server.Received(kMarker) > before; }));
    return m_server.Received(msgType);
  }

  NotingMediator& Mediator() { return m_scene->mediator; }

  // Refers to the shared login record itself, so what a test changes here before Connect is what
  // the scene starts from.
  OrbelUserLoginDataDef& m_start = GlobeData::GetInstance().GetOrbelUserLoginData();
  standins::EventLoop m_loop;
  standins::GameServer m_server{m_loop, "127.0.0.1", 0, 0};
  AuthenReqDef m_request;  ///< The last one.
  Ref<TableGameScene> m_scene;
  Ref<PlainBox> m_box;
};

}  // namespace framework
