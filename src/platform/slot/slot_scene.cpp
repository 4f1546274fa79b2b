#include "platform/slot/slot_scene.h"

#include "framework/state/globe_data.h"
#include "net/util/tools.h"

namespace platform::slot {

using framework::GdUtil;
using framework::GlobeData;

void SlotScene::InitBefore() {
  GlobeData& data = GlobeData::GetInstance();
  framework::OrbelUserLoginDataDef start = data.GetOrbelUserLoginData();
  start.iGameID = m_authenticateAs;
  data.SetOrbelUserLoginData(start);

  GdUtil::Init<S_PlayerNode, S_TableItem, S_GlobalParams>();
  GdUtil::Player().iUserID = start.iUserID;
  GdUtil::Player().szUserToken = start.szUserToken;
  const net::HttpServerInfo& server = data.GetEnterServerInfo();
  GdUtil::GlobalParams().SetGameInfo(net::Tools::GetStrIP(server.iServerIP), server.iServerPort, "", 0);
}

std::optional<framework::SceneInitInfo> SlotScene::GetSceneInitInfo() {
  const framework::FactoryGlobalParams& params = GdUtil::GlobalParams();
  return framework::SceneInitInfo{
      .m_lisGameLogicCommand = {GetObject().GetOrAdd<S_GameLogicCommand>()},
      .dispatcherInfo = {
          .m_dispatcherKey = params.m_strMainKey, .m_strIp = params.m_strIP, .m_iPort = params.m_iMainPort}};
}

void SlotScene::Describe(Type<SlotScene>& type) {
  type.Base<BaseScene>().Field("authenticateAs", &SlotScene::m_authenticateAs);
}

}  // namespace platform::slot
