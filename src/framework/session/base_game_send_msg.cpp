/*
 * Builds the client's session requests and sends them through DispatcherUtil on the transport that
 * the key names. Authentication gathers its fields from the player, the global parameters, the
 * start record and the shared ClientVersion. The two Reset methods change that version, so they
 * affect only requests built afterwards.
 */
#include "framework/session/base_game_send_msg.h"

#include "engine/core/text/date_time.h"
#include "framework/config/game_define.h"
#include "framework/host/platform_api.h"
#include "framework/models/gd_util.h"
#include "framework/state/globe_data.h"
#include "net/transport/dispatcher_util.h"

namespace framework {
namespace {

// Kept as a Service so that the Reset methods and SendAuthenReq see the same instance. These
// defaults are sent if nobody resets them.
struct ClientVersion {
  std::string m_strGameVersion = "V1.01";
  int m_iNewGameVer = 0;
};

// A room code wins over rules: code 4821 joins, whether or not rules are given, and code 0 with
// rules creates. With neither, AuthType keeps its default.
void AskForPrivateRoom(AuthenReqDef& request, const OrbelUserLoginDataDef& start) {
  request.RoomCode = start.iRoomCode;
  request.RoomRules = start.roomRules;
  if (start.iRoomCode != 0) {
    request.AuthType = AuthenReqDef::kJoinRoom;
  } else if (!start.roomRules.empty()) {
    request.AuthType = AuthenReqDef::kCreateRoom;
  }
}

}  // namespace

void BaseGameSendMsg::SendAuthenReq(const std::string& key) {
  const FactoryPlayerNode& player = GdUtil::Player();
  GlobeData& globe = GlobeData::GetInstance();
  // The casts are needed because brace initialization refuses to narrow an int. Values must fit in
  // -128 to 127 to arrive unchanged.
  AuthenReqDef request{.UserID = player.iUserID,
                       .ServerID = globe.GetBlockServerID(/*clear=*/true),
                       .UserToken = player.szUserToken,
                       .VersionNum = Service<ClientVersion>().m_strGameVersion,
                       .NewGameVer = static_cast<int8_t>(Service<ClientVersion>().m_iNewGameVer),
                       .VipType = static_cast<int8_t>(player.iVipType),
                       .LoginType = static_cast<int8_t>(PlatformAPI::GetPlatForm()),
                       .NowVerType = static_cast<int8_t>(GdUtil::GlobalParams().m_iNowVerType),
                       .AgentID = player.iAgentID,
                       .Language = static_cast<int8_t>(MappingLanguage2ServerFlag())};

  const OrbelUserLoginDataDef& start = globe.GetOrbelUserLoginData();
  switch (start.iGameID) {
    // These games send the request without any room fields.
    case GameIdEnum::BilliardsEightBall:
    case GameIdEnum::BilliardsSnooker:
      break;
    case GameIdEnum::BilliardsEightBallFd:
      AskForPrivateRoom(request, start);
      break;
    default:
      Log::Error("target game: [{0}] was not supported", start.iGameID);
      throw Error("game: [{0}], can not auth", start.iGameID);
  }
  net::DispatcherUtil::SendMsg(FactoryMessage::AUTHEN_REQ_MSG, request, key);
}

void BaseGameSendMsg::SendCommonKeepAliveMsg(const std::string& key) {
  net::DispatcherUtil::SendMsg(FactoryMessage::KEEP_ALIVE_MSG, CommonKeepAliveMsgDef{}, key);
}

void BaseGameSendMsg::SendTestNetReq(const std::string& key, int type) {
  // Converts ticks to milliseconds: at 10,000,000 ticks a second, the divisor would be 10,000.
  // This is local time, so it does not compare directly with UTC times.
  const int64_t milliseconds = DateTime::LocalNow().Ticks() / (Clock::kTicksPerSecond / 1000);
  const NetWorkTestDef test{.Type = static_cast<int8_t>(type), .DelayTime = milliseconds};
  net::DispatcherUtil::SendMsg(FactoryMessage::NETWORK_TEST_MSG, test, key);
}

void BaseGameSendMsg::ResetGameStrVersion(std::string version) {
  Service<ClientVersion>().m_strGameVersion = std::move(version);
}

void BaseGameSendMsg::ResetGameSelfVersion(int version) { Service<ClientVersion>().m_iNewGameVer = version; }

// Type 0 is sent as 1, and any other type as 2.
int BaseGameSendMsg::MappingLanguage2ServerFlag() { return GdUtil::GlobalParams().m_iLanguageType == 0 ? 1 : 2; }

}  // namespace framework
