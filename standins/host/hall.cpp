/*
 * Makes the start record for the lobby out of the last start record and the module's return
 * record. It edits a copy of the start record, so the entries it does not touch carry over as they
 * were.
 */
#include "standins/host/hall.h"

#include "engine/core/types/json.h"
#include "framework/host/app_back_cocos_manager.h"
#include "games/shared/scene_constants.h"

namespace standins {
namespace {

using framework::AppBackCocosManager;
using games::shared::SceneConstants;

/// What the player holds, which the host keeps from one start of the module to the next.
constexpr std::array kBalances{"fNowExp",         "liMoney",   "liYBNum",           "iGemValue",
                               "iTotalInfullNum", "iActiCoin", "iRemainReliefTimes"};

ValueMap ReadObject(std::string_view text, const char* what) {
  const Value value = ParseJson(text);
  const auto* entries = value.If<ValueMap>();
  if (!entries) throw Error("the {} is not a JSON object", what);
  return *entries;
}

// Looks for the key first, since appending blindly would leave two entries for one key.
void Put(ValueMap& record, std::string_view key, Value value) {
  const auto entry = std::ranges::find(record, key, &ValueEntry::key);
  if (entry != record.end()) {
    entry->value = std::move(value);
  } else {
    record.push_back({std::string(key), std::move(value)});
  }
}

}  // namespace

std::optional<std::string> LobbyStartRecord(std::string_view startRecord, std::string_view returnRecord) {
  ValueMap start = ReadObject(startRecord, "start record");
  const Value back(ReadObject(returnRecord, "return record"));
  if (back["iBackScene"] == Value(static_cast<int>(AppBackCocosManager::BS_QUIT_TO_LOGIN))) return std::nullopt;

  // A start that failed names nobody, and its zeros are no balances.
  if (back["iUserID"] == Value(start)["iUserID"]) {
    for (const char* key : kBalances) {
      // A nil balance keeps the old one. With liMoney 500 at the start and 800 returned, the lobby
      // gets 800; with none returned, it stays 500.
      if (!back[key].IsNil()) Put(start, key, back[key]);
    }
  }
  // These replace the finished match's values, which would otherwise carry over from the start
  // record.
  Put(start, "iGameID", kLobbyGameId);
  Put(start, "iRoomCode", 0);
  Put(start, "roomRules", "");
  return ToJson(Value(std::move(start)));
}

bool IsMatchScene(std::string_view scene) {
  return scene == SceneConstants::EightBallScene || scene == SceneConstants::SnookerScene;
}

}  // namespace standins
