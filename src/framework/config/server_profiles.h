// The servers' addresses, and the defaults of a start that has no host record.
#pragma once

#include "framework/host/host_records.h"
#include "framework/prelude.h"

namespace framework {

/// A profile fills only the login server's two, m_strHttpURL and m_strHttpURLBak.
struct ServerInfo {
  std::string m_strResourceURL;
  std::string m_strResourceURL2;
  std::string m_strResourceURL3;
  std::string m_strHttpURL;
  std::string m_strHttpURLBak;
  std::string m_strHttpVacURL;
  std::string m_strInfullNoticeURL;
  std::string m_strAwardLogURL;
  std::string m_strSpreaderUserURL;
  std::string m_strCHErrLogURL;
  std::string m_strHaoPingURL;
  std::string m_strSAGameMainURL;
  std::string m_strSAGameLogURL;
  std::string m_strCommErrLogURL;
};

struct DebugInfo {
  int32_t m_iDebugUserID = 0;
  std::string m_strDebugUserToken;
  int32_t m_iDebugServerIP = 0;
  int32_t m_iDebugServerPort = 0;
  int32_t m_iDebugServerIP2 = 0;
  int32_t m_iDebugServerPort2 = 0;
};

struct DNSInfo {
  std::string m_strDNSMainInterface;
  std::string m_strDNSMainInterfaceBak;
};

/// A profile's addresses are those of the agent profile's section. One that is missing is logged; one with a debug
/// address that is no IPv4 address throws FormatError. Neither changes anything.
class ServerProfiles {
 public:
  /// The built-in text "server".
  static void LoadResourceConfig();
  /// "server.conf" from the cache folder, or else from `root`, which by default is the packaged folder.
  static void LoadAssetConfig(const std::string& root = {});
  /// Takes the login server's addresses.
  static void SetServerConfig(const OrbelUserLoginDataDef& record);

  static ServerInfo& GetServerInfo() { return Service<ServerInfo>(); }
  static DebugInfo& GetDebugInfo() { return Service<DebugInfo>(); }
  /// Addresses by host name that spare a look-up. No profile has any.
  static std::map<std::string, std::string> GetDNSInfo() { return {}; }

  static std::string GetResourceURL() { return GetServerInfo().m_strResourceURL; }
  static std::string GetResourceURL2() { return GetServerInfo().m_strResourceURL2; }
  static std::string GetResourceURL3() { return GetServerInfo().m_strResourceURL3; }
  static std::string GetHttpURL() { return GetServerInfo().m_strHttpURL; }
  static std::string GetHttpURLBak() { return GetServerInfo().m_strHttpURLBak; }
  static std::string GetHttpVacURL() { return GetServerInfo().m_strHttpVacURL; }
  static std::string GetInfullNoticeURL() { return GetServerInfo().m_strInfullNoticeURL; }
  static std::string GetAwardLogURL() { return GetServerInfo().m_strAwardLogURL; }
  static std::string GetSpreaderUserURL() { return GetServerInfo().m_strSpreaderUserURL; }
  static std::string GetCHErrLogURL() { return GetServerInfo().m_strCHErrLogURL; }
  static std::string GetHaoPingURL() { return GetServerInfo().m_strHaoPingURL; }
  static std::string GetSAGameMainURL() { return GetServerInfo().m_strSAGameMainURL; }
  static std::string GetSAGameLogURL() { return GetServerInfo().m_strSAGameLogURL; }
  static std::string GetCommErrLogURL() { return GetServerInfo().m_strCommErrLogURL; }

  static void Describe(Type<ServerProfiles>& type);
};

}  // namespace framework
