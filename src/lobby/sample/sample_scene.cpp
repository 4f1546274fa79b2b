#include "lobby/sample/sample_scene.h"

#include "engine/io/preferences.h"
#include "framework/models/gd_util.h"
#include "framework/panels/msg_box_panel.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/sound_factory.h"
#include "lobby/login_server.h"
#include "lobby/screens.h"

namespace lobby {
namespace {

constexpr char kClick[] = "click_1";

}  // namespace

bool SampleScene::IsOffline() { return Preferences::GetInt(kOfflineKey) == 1; }

void SampleScene::ChooseLoginServer() {
  IsOffline() ? GdUtil::GlobalParams().SetGameInfo("offline", "") : UseProfileLoginServer();
}

DispatcherInfo SampleScene::LoginTransport(std::shared_ptr<IVirtualServer> stub) {
  DispatcherInfo transport = LoginServerTransport();
  if (IsOffline()) {
    transport.m_type = DispathcerType::SINGLE;
    transport.m_virtualServer = std::move(stub);
  }
  return transport;
}

Ref<SceneObject> SampleScene::PlaceBuiltIn(const char* name, int order) {
  const auto blueprint = Assets::BuiltIn<Template>(name);
  if (!blueprint) throw AssetError("There is no built-in \"{}\"", name);
  const Ref<SceneObject> object = blueprint->Instantiate(UiLayer(order));
  object->SetName(std::string(name).substr(std::string_view(name).rfind('/') + 1));
  return object;
}

void SampleScene::FinishAssets() {
  const Ref<SceneObject> box = PlaceBuiltIn("Prefabs/MsgBoxPanel", 100);
  box->SetActive(false);
  CMsgBox::ShareMsgBox().ImpMsgBox(box->Get<MsgBoxPanel>());
  m_lisComponents = GetObject().GetAllInChildren<BasePanel>();
}

void SampleScene::PrepareClick(int assetType) {
  AssetUtil::SetAsset(assetType, kClick, Assets::BuiltIn<Sound>("Sounds/click_1"));
  SoundFactory::GetInstance()->SetAssetType(assetType);
}

void PlayClick() { SoundFactory::GetInstance()->PlayEffectSound(kClick); }

bool WarnOfNetworkTrouble(const std::string& msgType, const MsgContent& content) {
  if (msgType == kSocketNotLink || msgType == kSocketError) {
    Warn(GlobeText::GetBaseText(Tips::networkException, "Network anomaly,please try again later!"));
  } else if (msgType == kNetStatusError) {
    Warn(content.As<std::string>());
  } else {
    return false;
  }
  return true;
}

void AskToLogOut(std::function<void()> leave) {
  Ask(GlobeText::GetBaseText(Tips::logout, "Hi, my dear friend! Really don't want to play another game?"),
      std::move(leave));
}

}  // namespace lobby
