#include "framework/config/server_profiles.h"

#include <arpa/inet.h>

#include "engine/io/files.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/profile_file.h"
#include "net/util/tools.h"

namespace framework {
namespace {

/// With the first number in the lowest byte; 0 for an empty text.
int32_t ParseAddress(const std::string& dotted) {
  std::array<uint8_t, 4> bytes{};
  if (!dotted.empty() && inet_pton(AF_INET, dotted.c_str(), bytes.data()) != 1) {
    throw FormatError("\"{}\" is not an IPv4 address", dotted);
  }
  return ByteReader(bytes).Read<int32_t>();
}

void Take(const std::optional<net::ConfFileReader>& profile) {
  if (!profile) return;
  const std::string debug = "debug_info";
  ServerProfiles::GetDebugInfo() = {.m_iDebugUserID = profile->GetInt(debug, "debug_user_id"),
                                    .m_strDebugUserToken = profile->GetString(debug, "debug_user_token"),
                                    .m_iDebugServerIP = ParseAddress(profile->GetString(debug, "debug_server_ip")),
                                    .m_iDebugServerPort = profile->GetInt(debug, "debug_server_port"),
                                    .m_iDebugServerIP2 = ParseAddress(profile->GetString(debug, "debug_server_ip2")),
                                    .m_iDebugServerPort2 = profile->GetInt(debug, "debug_server_port2")};
  const std::string section = AgentProfiles::GetUseSection();
  ServerProfiles::GetServerInfo().m_strHttpURL = profile->GetString(section, "http_url");
  ServerProfiles::GetServerInfo().m_strHttpURLBak = profile->GetString(section, "http_url_bak");
}

}  // namespace

void ServerProfiles::LoadResourceConfig() { Take(ReadBuiltInProfile("server", "read server error")); }

void ServerProfiles::LoadAssetConfig(const std::string& root) {
  const std::string name = "server.conf";
  const std::string cache = net::Tools::GetCacheResPath();
  Take(ReadProfileFile(FileExists(Path(cache) / name) ? cache : root, name));
}

void ServerProfiles::SetServerConfig(const OrbelUserLoginDataDef& record) {
  GetServerInfo().m_strHttpURL = record.szHttpUrl;
  GetServerInfo().m_strHttpURLBak = record.szHttpUrlBak;
}

void ServerProfiles::Describe(Type<ServerProfiles>& type) {
  type.Static("GetHttpURL", GetHttpURL).Static("GetHttpURLBak", GetHttpURLBak);
}

}  // namespace framework
