// A scene's addresses, transport keys, language and app version.
#pragma once

#include "framework/models/sync_data.h"

namespace framework {

class FactoryGlobalParams : public Object, public ISyncData {
 public:
  /// Asks the host for the app's version.
  FactoryGlobalParams();

  /// The game server, and the keys of its two connections.
  void SetGameInfo(const std::string& ip, uint32_t port, const std::string& intranetIp, uint32_t intranetPort);
  /// Leaves the keys, so that the registered transports serve the new address.
  void SetOnlyGameInfo(const std::string& ip, uint32_t port, const std::string& intranetIp, uint32_t intranetPort);
  /// The login server.
  void SetGameInfo(const std::string& url, const std::string& bakUrl);
  /// Takes country and language.
  void SyncData(const std::string& sceneName) override;

  static void Describe(Type<FactoryGlobalParams>& type);

  // The second connection is called "all"; its port follows the main one's.
  std::string m_strIP;
  uint32_t m_iMainPort = 0;
  uint32_t m_iAllPort = 0;
  std::string m_strIntranetIP;
  uint32_t m_iIntranetMainPort = 0;
  uint32_t m_iIntranetAllPort = 0;
  std::string m_strMainKey;
  std::string m_strAllKey;

  std::string m_strUrl;
  std::string m_strBakUrl;
  std::string m_strHttpKey;

  int m_iCountryID = 1;
  int m_iLanguageType = 1;
  int m_iNowVerType = 0;
  std::string szVersion = "1.01";  ///< Stays when the host's text is not dotted numbers.
  int iVersion = 101;
  int m_iLanguageTypeCount = 4;
};

}  // namespace framework
