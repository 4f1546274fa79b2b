// table-client: the desktop host with the least game that the framework allows. It sits down, and logs its table.

#include "framework/models/gd_util.h"
#include "framework/panels/node_screen_adapter.h"
#include "framework/scene/base_scene.h"
#include "framework/state/globe_data.h"
#include "framework/table/ag_logic_command.h"
#include "framework/table/ag_send_msg.h"
#include "net/util/tools.h"
#include "standins/host/desktop.h"

namespace {

using namespace framework;

constexpr int kSeats = 2;

struct BareTable : AG_TableItem {
  BareTable() : AG_TableItem(kSeats) {}
  std::shared_ptr<AG_PlayerNode> CreatePlayerNode() override { return std::make_shared<AG_PlayerNode>(); }
};

// Logs the whole table after each message that the command handles.
struct ReportingCommand : AG_LogicCommand {
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override {
    // The base class goes first, so that the line logged below shows the seats as the message left
    // them.
    AG_LogicCommand::HandleNetMsg(msgType, msg, key);
    std::string seats;
    for (int seat = 0; seat < kSeats; ++seat) {
      const auto player = AG_TableItem::Instance().LocalPlayer<AG_PlayerNode>(seat);
      // With Ann ready in seat 0 and nobody in seat 1 this gives " 0=Ann,ready 1=free".
      seats += fmt::format(" {}={}{}", seat, player ? player->szNickName : "free",
                           player && player->IfReady ? ",ready" : "");
    }
    Log::Info("Table {}:{}.", AG_TableItem::Instance().TableID, seats);
  }
};

class BareScene : public BaseScene {
  void InitInfo() override { InitScreenOrientation(true, true, 1560); }

  void InitBefore() override {
    // Names the player, table and parameter types to use. It comes before the calls below, which
    // work on the global parameters.
    GdUtil::Init<AG_PlayerNode, BareTable, AG_GlobalParams>();
    const net::HttpServerInfo& server = GlobeData::GetInstance().GetEnterServerInfo();
    GdUtil::GlobalParams().SetGameInfo(net::Tools::GetStrIP(server.iServerIP), server.iServerPort, "", 0);
    AG_SendMsg::SetInstance(std::make_shared<AG_SendMsg>());
    // The sender's default key is the one that GetSceneInitInfo gives the dispatcher, so messages
    // sent without a key of their own go by that connection.
    AG_SendMsg::GetInstance()->SetDefaultSendMsgKey(GdUtil::GlobalParams().m_strMainKey);
  }

  std::optional<SceneInitInfo> GetSceneInitInfo() override {
    const FactoryGlobalParams& params = GdUtil::GlobalParams();
    // The command is a component of the scene's own object. The address and port come from the
    // parameters that InitBefore passes to SetGameInfo.
    return SceneInitInfo{
        .m_lisGameLogicCommand = {GetObject().Add<ReportingCommand>()},
        .dispatcherInfo = {
            .m_dispatcherKey = params.m_strMainKey, .m_strIp = params.m_strIP, .m_iPort = params.m_iMainPort}};
  }

  void InitFinal() override {
    NodeScreenAdapter::SetAdapterInfo(Scenes::Find("Left"), NodeScreenAdapter::DIR::LEFT, 1);
    NodeScreenAdapter::SetAdapterInfo(Scenes::Find("Right"), NodeScreenAdapter::DIR::RIGHT, 0.5f);
  }
};

// Hooks into scene loading instead of adding the scene directly, because the controller object
// exists only once its scene is loaded. Scenes without a "Controller" are left alone.
void ControlTheGameScene(standins::Desktop& desktop) {
  Scenes::Loaded().Add(&desktop, [](const std::string&) {
    if (const auto controller = Scenes::Find("Controller")) controller->Add<BareScene>();
  });
}

}  // namespace

// The hook is handed over as the prepare step, and the desktop host does the rest.
int main(int argc, char** argv) { return standins::RunDesktop(argc, argv, {.prepare = ControlTheGameScene}); }
