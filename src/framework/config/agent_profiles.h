// The distribution channel that this copy of the app came through, and whether it is a test copy.
#pragma once

#include "framework/host/host_records.h"
#include "framework/prelude.h"

namespace framework {

struct AgentInfo {
  int32_t m_iGameID = 0;        ///< For a start record that names none.
  std::string m_strUseSection;  ///< "release" or "test".
  int32_t m_iAgentID = 0;
};

/// A profile that is missing is logged, and changes nothing.
class AgentProfiles {
 public:
  /// The built-in text "agent".
  static void LoadResourceConfig();
  /// "agent.txt" from `root`, which by default is the packaged folder.
  static void LoadAssetConfig(const std::string& root = {});
  /// Takes the agent id and the section as they are.
  static void SetAgentConfig(const OrbelUserLoginDataDef& record);

  static AgentInfo& GetAgentInfo() { return Service<AgentInfo>(); }
  static int GetAgentID() { return GetAgentInfo().m_iAgentID; }
  static std::string GetUseSection() { return GetAgentInfo().m_strUseSection; }
  static int GetLobbyGameID() { return GetAgentInfo().m_iGameID; }
  static bool IsTest() { return GetUseSection() == "test"; }

  static void Describe(Type<AgentProfiles>& type);
};

/// What behaviour reports say.
struct AppBehaviorDefine {
  static constexpr int T_COMMON = 10;
  static constexpr int V_COMM_PRE_SCENE_SHOW = 260;
  static constexpr int V_COMM_PRE_SCENE_LOAD_OK = 261;
  static constexpr int V_COMM_PRE_SCENE_TRY_CHANGE_SCENE = 262;
  static constexpr int V_COMM_GAME_SHOW = 270;
  static constexpr int V_COMM_GAME_LOAD_OK = 271;
  static constexpr int V_COMM_GAME_LOAD_ERROR = 272;

  /// Two letters; none for an unknown agent.
  static std::string GetAgentShortTag();
  /// The system's version and, after a semicolon, the tag.
  static std::string GetTmpD();
};

}  // namespace framework
