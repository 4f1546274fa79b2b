// Names and numbers that both games and the lobby use.
#pragma once

#include "engine/io/preferences.h"
#include "games/prelude.h"

namespace games::shared {

inline constexpr int kEightBallGameId = 1009;
inline constexpr int kSnookerGameId = 37;
/// One of the two that the billiards lobby offers.
constexpr bool IsBilliardsGame(int gameId) { return gameId == kEightBallGameId || gameId == kSnookerGameId; }

/// Agent ids.
enum class Agent { GP = 110000, Official = 120000 };

struct LanguageConstants {
  static constexpr int English = 1;
};

/// Flags as records and preferences hold them.
struct BooleanConstants {
  static constexpr int TRUE = 1;
  static constexpr int FALSE = 0;

  static constexpr int ToInt(bool value) { return value ? TRUE : FALSE; }
  static constexpr bool ToBoolean(int value) { return value == TRUE; }
};

struct AssetConstants {
  static constexpr const char* BootstrapXML = "BLD_AB_Path_Bootstrap";
  static constexpr const char* BootstrapGameSceneTag = "billiards_game_scene";
  static constexpr const char* BootstrapGameSceneZip = "billiards/billiards_game_scene.zip";
  static constexpr const char* BootstrapLoadingTag = "billiards_loading";
  static constexpr const char* BootstrapLoadingZip = "billiards/billiards_loading.zip";
  static constexpr const char* LoadingLayerAsset = "bld_loading_Layer";
  // Preference keys
  static constexpr const char* SkipZipFlag = "is_skip_zip";
  static constexpr const char* DownloadZipFailedFlag = "down_zip_exception";

  static bool DownloadZipFailed() { return BooleanConstants::ToBoolean(Preferences::GetInt(DownloadZipFailedFlag)); }
  static void SetDownloadZipFailed(bool failed) {
    Preferences::SetInt(DownloadZipFailedFlag, BooleanConstants::ToInt(failed));
  }
  /// Despite the flag's name, true until that is raised.
  static bool SkipZip() { return Preferences::GetInt(SkipZipFlag) < 1; }
  static bool UseZip() { return !SkipZip() && !DownloadZipFailed(); }
};

struct DevelopUtils {
  static constexpr bool InTestMode = true;
};

}  // namespace games::shared
