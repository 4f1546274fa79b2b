/*
 * Writes a small JSON file for a private room's game, and uses that file's existence to tell that
 * the game is already recorded.
 */
#include "games/eightball/private_room/game_record.h"

#include "engine/core/types/json.h"
#include "engine/io/files.h"
#include "framework/state/globe_data.h"
#include "games/shared/time_utils.h"

namespace games::eightball {

void EBFDGameHelper::RecordFdGameNum(const EB_TableItem& table) {
  if (!table.FdTableDetail) return;
  const EbFdTableDetail& room = *table.FdTableDetail;
  const FactoryPlayerNode& player = GdUtil::Player();
  // User 7 in game 42 gets fd_record_7/42.dat, so accounts on one device keep separate records.
  const std::string path =
      fmt::format("{}/fd_record_{}/{}.dat", GlobeData::GetInstance().GetOrbelUserLoginData().szCocosWritablePath,
                  player.iUserID, room.FdGameNum);
  // A repeated start of the same game keeps the first file and its create_time.
  if (FileExists(path)) return;

  const std::string json = ToJson(ValueMap{
      {"game_id", player.iGameID},
      {"fd_game_num", room.FdGameNum},
      {"room_code", room.TableCode},
      {"end_type", 0},
      {"create_time", shared::TimeUtils::CurrentTimestamp()},
      {"last_sync_time", 0},
      {"begin_time", 0},
      {"game_rules", room.OriginalRoomRule},
      {"group_id", 0},
      {"details", ValueMap{}},
  });
  Log::Info("generate the rawJson: [{}] to storage in path: [{}]", json, path);
  WriteTextFile(path, json);
}

}  // namespace games::eightball
