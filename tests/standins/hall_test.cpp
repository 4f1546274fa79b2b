/*
 * Checks how the record that a match returns is merged with the one it started from to open the
 * lobby, and which scenes count as matches.
 */
#include "standins/host/hall.h"

#include <gtest/gtest.h>

#include "engine/core/types/json.h"

namespace standins {
namespace {

constexpr char kStart[] =
    R"({"iUserID": 7, "iGameID": 2009, "iRoomCode": 360801, "roomRules": "x", "liMoney": 900, "szNickName": "Ann"})";

TEST(Hall, AReturnFromAMatchOpensTheLobbyWithTheBalancesItBrought) {
  struct Case {
    const char* returnRecord;
    const char* expected;  ///< Nothing for no lobby.
  };
  // In the first case 1400 replaces the 900 of the start and iGemValue is added, while the two
  // iBack fields are left out. The game becomes 1000 and the room is cleared.
  const Case cases[] = {
      {R"({"iUserID": 7, "liMoney": 1400, "iGemValue": 3, "iBackScene": 0, "iBackEventType": 1})",
       R"({"iUserID":7,"iGameID":1000,"iRoomCode":0,"roomRules":"","liMoney":1400,"szNickName":"Ann","iGemValue":3})"},
      // A failed start names nobody: its zero is not what the player holds.
      {R"({"iUserID": 0, "liMoney": 0, "iBackEventType": -1, "szBackEventValue": "no link"})",
       R"({"iUserID":7,"iGameID":1000,"iRoomCode":0,"roomRules":"","liMoney":900,"szNickName":"Ann"})"},
      {R"({"iUserID": 7, "liMoney": 1400, "iBackScene": 1})", nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.returnRecord);
    const std::optional<std::string> lobby = LobbyStartRecord(kStart, each.returnRecord);
    if (!each.expected) {
      EXPECT_FALSE(lobby);
      continue;
    }
    ASSERT_TRUE(lobby);
    // Both sides are parsed, so the spacing of the text does not matter.
    EXPECT_EQ(ParseJson(*lobby), ParseJson(each.expected));
  }
  // No lobby is an ordinary answer, but a record that is not a JSON object is an error.
  EXPECT_THROW(LobbyStartRecord(kStart, "[1]"), Error);
}

TEST(Hall, OnlyTheTwoMatchScenesLeadToTheLobby) {
  EXPECT_TRUE(IsMatchScene("BLD_Scene_8Ball"));
  EXPECT_TRUE(IsMatchScene("BLD_Scene_Snooker"));
  for (const char* other : {"BLD_Scene_Lobby", "SyncResourceScene", "AppDelegate", "IDTokenLogin", ""})
    EXPECT_FALSE(IsMatchScene(other)) << other;
}

}  // namespace
}  // namespace standins
