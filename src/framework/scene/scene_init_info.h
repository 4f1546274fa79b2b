// What a scene says about itself: its content, its receivers and its transport.
#pragma once

#include "framework/prelude.h"
#include "net/http/http_dispatcher.h"
#include "net/socket/frames.h"
#include "net/transport/receivers.h"
#include "net/transport/single_dispatcher.h"

namespace framework {

enum class DispathcerType {
  SOCKET,  ///< To the game server.
  HTTP,    ///< To the login server.
  SINGLE,  ///< Offline.
};

struct DispatcherInfo {
  DispathcerType m_type = DispathcerType::SOCKET;
  std::string m_dispatcherKey;

  // For a socket
  std::string m_strIp;
  uint32_t m_iPort = 0;
  std::vector<net::ProxyInfo> m_vcProxyInfo;
  std::string m_strIntranetIp;  ///< The server as the proxies reach it.
  uint32_t m_iIntranetPort = 0;
  std::shared_ptr<net::IDataPack> m_dataBale = std::make_shared<net::DataPackDefault>();

  // For HTTP
  std::string m_strURL;
  std::string m_strBakURL;
  bool m_bUseDPlus = true;                          ///< Look host names up through HTTP-DNS,
  std::map<std::string, std::string> m_dicDPlusIP;  ///< except these.
  std::shared_ptr<net::IHttpDataPack> m_httpDataPack = std::make_shared<net::HttpDataPackDefault>();

  // For both
  std::shared_ptr<net::IAesDec> m_aesDec = std::make_shared<net::AesDecDefault>();
  std::shared_ptr<net::ILogicDataPack> m_logicDataBale = std::make_shared<net::LogicDataPack>();

  std::shared_ptr<net::IVirtualServer> m_virtualServer;  ///< For offline play.
  int m_iRefuseNetMsgTime = 20;                          ///< For the scene's own use.
};

struct SceneInitInfo {
  bool m_bLoadAsset = false;
  std::vector<std::string> m_lisAAResourceLabels;  ///< Loaded in turn; emptied when all are.
  Ref<SceneObject> m_wearseHouse;                  ///< Where loaded templates wait, inactive.

  bool m_bInitUIAsset = false;  ///< Place the UI root that the asset cache has under this name and group.
  std::string m_sUIAssetRootName;
  int m_iUIAssetType = 0;

  /// In the order of delivery. One given by shared_ptr is kept until another pump takes the same key, even past the
  /// scene's end; one given by Ref or pointer is only watched.
  std::vector<net::CommandRef> m_lisGameLogicCommand;
  std::vector<net::MediatorRef> m_lisGameLogicMediator;

  DispatcherInfo dispatcherInfo;
  bool m_bAllSockConnect = false;  ///< For the scene's own use: it opens the second connection too.
};

}  // namespace framework
