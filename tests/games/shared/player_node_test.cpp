/*
 * Covers the statistics that the lobby's player keeps for the two games, and what that player
 * takes over when a match scene gives way to the lobby. Results are added one by one or as whole
 * records, and the total is read back as id, games, wins and best win.
 */
#include "games/shared/player_node.h"

#include "games/shared/constants.h"
#include "tests/games/shared/shared_fixture.h"

namespace games::shared {
namespace {

using LobbyPlayer = support::EngineTest;
using testing::FieldsAre;

TEST_F(LobbyPlayer, GamesAreCountedOnlyOnceThereAreStatistics) {
  // Before there are statistics a result is dropped, not kept for later: the record below shows
  // one game, not two. The lost 100 leaves the best win at "0".
  BLD_PlayerNode::AddGameInfoByGaming(kSnookerGameId, true, 100);
  EXPECT_EQ(BLD_PlayerNode::GetGameInfo(kSnookerGameId), nullptr);
  BLD_PlayerNode::SetIsHaveGameInfo(true);
  BLD_PlayerNode::AddGameInfoByGaming(kSnookerGameId, false, -100);
  EXPECT_THAT(*BLD_PlayerNode::GetGameInfo(kSnookerGameId), FieldsAre(37, 1, 0, "0"));
}

TEST_F(LobbyPlayer, BothGamesAddUpAndTheBestWinOnlyRises) {
  BLD_PlayerNode::AddGameInfo({kEightBallGameId, 10, 4, "2500"});
  BLD_PlayerNode::AddGameInfo({kSnookerGameId, 3, 1, ""});
  // The total carries id 0 and sums the games, 10 + 3, and the wins, 4 + 1. An empty best win
  // counts as none, so 2500 stands.
  EXPECT_THAT(BLD_PlayerNode::GetBilliardsGameInfo(), FieldsAre(0, 13, 5, "2500"));
  BLD_PlayerNode::AddGameInfoByGaming(kEightBallGameId, true, 1000);
  EXPECT_THAT(BLD_PlayerNode::GetBilliardsGameInfo(), FieldsAre(0, 14, 6, "2500"));
  // This amount does not fit into 32 bits, so it also shows that the best win is neither cut off
  // nor compared in a narrower type.
  BLD_PlayerNode::AddGameInfoByGaming(kSnookerGameId, true, 10'000'000'000);
  EXPECT_THAT(BLD_PlayerNode::GetBilliardsGameInfo(), FieldsAre(0, 15, 7, "10000000000"));
}

TEST_F(LobbyPlayer, ItTakesWhatTheMatchLeftForIt) {
  struct MatchPlayer : AG_PlayerNode, I_BLD_BackLobby {
    BLD_BackLobbyData* GetBackLobbyData() override { return &left; }
    BLD_BackLobbyData left{.strExceptionMsg = "[1009]No table"};
  };
  // The models belong to the active scene, so the scene has to be loaded before they are made.
  const auto enterLobby = [] {
    Scenes::LoadNow(*Template::Parse("Lobby", "{}"));
    MakeModels<BLD_PlayerNode>();
    return GdUtil::GetPlayer<BLD_PlayerNode>();
  };
  EXPECT_EQ(enterLobby()->GetBackLobbyData(), nullptr);

  Scenes::LoadNow(*Template::Parse("Match", "{}"));
  MakeModels<MatchPlayer>();
  // Set on the match's player, while that scene is still active. The lobby's player is a different
  // object and has to bring the amount across.
  GdUtil::Player().iMoney = 700;
  const auto player = enterLobby();
  EXPECT_EQ(player->iMoney, 700);
  ASSERT_NE(player->GetBackLobbyData(), nullptr);
  EXPECT_EQ(player->GetBackLobbyData()->strExceptionMsg, "[1009]No table");
}

}  // namespace
}  // namespace games::shared
