/*
 * Keeps a record of each game's statistics in a service that the static methods share, while the
 * node itself holds only a copy of what an earlier scene left for the lobby. Reading, summing and
 * counting all go through GetGameInfo. Before the received flag is set, only a game given to
 * AddGameInfo has a record.
 */
#include "games/shared/player_node.h"

#include "engine/core/text/parse.h"
#include "framework/models/gd_util.h"
#include "games/shared/constants.h"

namespace games::shared {
namespace {

struct Statistics {
  std::map<int, OneUserGameInfoDef> m_mapGameInfo;
  bool received = false;
};

int64_t BestWin(const OneUserGameInfoDef& info) { return ParseInt<int64_t>(info.szMaxWinMoney).value_or(0); }

void RaiseBestWin(OneUserGameInfoDef& info, int64_t win) {
  if (win > BestWin(info)) info.szMaxWinMoney = std::to_string(win);
}

}  // namespace

void BLD_PlayerNode::SyncData(const std::string& strSceneName) {
  // Cleared first, so that a scene that left nothing gives null and not the data of an earlier
  // call.
  m_dataBackFromGame.reset();
  AG_PlayerNode::SyncData(strSceneName);
  const auto earlier = GdUtil::GetPlay<I_BLD_BackLobby>(strSceneName);
  if (const BLD_BackLobbyData* left = earlier ? earlier->GetBackLobbyData() : nullptr) m_dataBackFromGame = *left;
}

bool BLD_PlayerNode::IsHaveGameInfo() { return Service<Statistics>().received; }

void BLD_PlayerNode::SetIsHaveGameInfo(bool received) { Service<Statistics>().received = received; }

void BLD_PlayerNode::AddGameInfo(const OneUserGameInfoDef& gameInfo) {
  Service<Statistics>().m_mapGameInfo[gameInfo.iGameID] = gameInfo;
}

OneUserGameInfoDef* BLD_PlayerNode::GetGameInfo(int iGameID) {
  auto& records = Service<Statistics>().m_mapGameInfo;
  // An existing record is kept as it is. The pointer returned leads into the map, where adding
  // other games does not move it.
  if (IsHaveGameInfo()) records.try_emplace(iGameID, OneUserGameInfoDef{.iGameID = iGameID, .szMaxWinMoney = "0"});
  const auto found = records.find(iGameID);
  return found == records.end() ? nullptr : &found->second;
}

OneUserGameInfoDef BLD_PlayerNode::GetBilliardsGameInfo() {
  OneUserGameInfoDef sum{.szMaxWinMoney = "0"};
  for (const int gameId : {kEightBallGameId, kSnookerGameId}) {
    if (const OneUserGameInfoDef* info = GetGameInfo(gameId)) {
      sum.iAllGameNum += info->iAllGameNum;
      sum.iWinNum += info->iWinNum;
      // Games and wins add up, but the best win is the larger one: "500" and "1200" give "1200".
      RaiseBestWin(sum, BestWin(*info));
    }
  }
  return sum;
}

void BLD_PlayerNode::AddGameInfoByGaming(int iGameID, bool bIsWin, int64_t liWinMoney) {
  OneUserGameInfoDef* info = GetGameInfo(iGameID);
  if (!info) return;
  ++info->iAllGameNum;
  if (bIsWin) ++info->iWinNum;
  RaiseBestWin(*info, liWinMoney);
}

}  // namespace games::shared
