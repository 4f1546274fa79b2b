#include "framework/config/agent_profiles.h"

#include "framework/config/profile_file.h"
#include "framework/host/platform_api.h"

namespace framework {
namespace {

void Take(const std::optional<net::ConfFileReader>& profile) {
  if (!profile) return;
  const std::string section = "agent_info";
  AgentProfiles::GetAgentInfo() = {.m_iGameID = profile->GetInt(section, "game_id", 999),
                                   .m_strUseSection = profile->GetString(section, "use_section", "release"),
                                   .m_iAgentID = profile->GetInt(section, "agent_id")};
}

}  // namespace

void AgentProfiles::LoadResourceConfig() { Take(ReadBuiltInProfile("agent", "read agent error")); }

void AgentProfiles::LoadAssetConfig(const std::string& root) { Take(ReadProfileFile(root, "agent.txt")); }

void AgentProfiles::SetAgentConfig(const OrbelUserLoginDataDef& record) {
  GetAgentInfo().m_iAgentID = record.iAgentID;
  GetAgentInfo().m_strUseSection = record.szUseSection;
}

void AgentProfiles::Describe(Type<AgentProfiles>& type) {
  type.Static("GetAgentID", GetAgentID)
      .Static("GetUseSection", GetUseSection)
      .Static("GetLobbyGameID", GetLobbyGameID)
      .Static("IsTest", IsTest);
}

std::string AppBehaviorDefine::GetAgentShortTag() {
  static constexpr std::pair<int, const char*> kTags[] = {
      {10000102, "go"}, {10010101, "gl"}, {10030102, "gw"}, {10150102, "ap"}, {10000, "tt"}};
  for (const auto& [agent, tag] : kTags) {
    if (agent == AgentProfiles::GetAgentID()) return tag;
  }
  return {};
}

std::string AppBehaviorDefine::GetTmpD() {
  const std::string tag = GetAgentShortTag();
  return PlatformAPI::GetOsVersion() + (tag.empty() ? "" : ";" + tag);
}

}  // namespace framework
