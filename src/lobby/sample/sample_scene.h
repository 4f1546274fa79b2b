// What the three sample scenes share. They show how a login, a lobby and a game are built on the framework.
#pragma once

#include "framework/panels/base_panel.h"
#include "framework/scene/base_scene.h"
#include "lobby/prelude.h"
#include "lobby/sample/offline_servers.h"

namespace lobby {

/// Goes on the scene's "UI_Root".
class SampleScene : public BaseScene {
 public:
  /// A preference: with 1 the scenes talk to the offline stubs, and need no server.
  static constexpr char kOfflineKey[] = "sample_offline";

 protected:
  static bool IsOffline();
  /// The profile's, or a name for the stubs.
  static void ChooseLoginServer();
  /// To the login server or, offline, to the stub, which joins this scene's object.
  template <class Stub>
  DispatcherInfo LoginTransport() {
    return LoginTransport(IsOffline() ? OfflineServer::Reach(GetObject().GetOrAdd<Stub>()) : nullptr);
  }
  static DispatcherInfo LoginTransport(std::shared_ptr<IVirtualServer> stub);

  /// Builds a built-in template on the canvas of that order.
  static Ref<SceneObject> PlaceBuiltIn(const char* name, int order);
  /// Installs the message box, and lists the panels that have been placed.
  void FinishAssets();
  /// Puts the click into that group of the asset cache, and has the sounds read from there.
  static void PrepareClick(int assetType);

  template <class Panel>
  Ref<Panel> FindPanel() const {
    const auto found =
        std::ranges::find_if(m_lisComponents, [](const auto& panel) { return bool(panel.template As<Panel>()); });
    return found == m_lisComponents.end() ? nullptr : found->template As<Panel>();
  }
};

void PlayClick();
/// Shows the box for a message that tells of network trouble. False for any other message.
bool WarnOfNetworkTrouble(const std::string& msgType, const MsgContent& content);
/// Whether the player really wants to leave.
void AskToLogOut(std::function<void()> leave);

}  // namespace lobby
