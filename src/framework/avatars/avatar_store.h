// Where avatars come from without a download: the built-in portraits, and each user's two cache files.
#pragma once

#include "engine/io/files.h"
#include "engine/pictures/sprite.h"
#include "framework/prelude.h"

namespace framework {

struct BuiltInAvatars {
  static constexpr const char* kAtlas = "common_ui";
  static constexpr const char* kFallback = "common_avatar_default";
  static constexpr const char* kEmptySeat = "8ball_game_tx_00";

  /// Takes the atlas from the scene's assets.
  static void RegisterAtlas();
  /// The fallback for a number that has no portrait.
  static std::shared_ptr<Sprite> Get(int showId);
};

/// Only these may be fetched on another player's word.
bool IsWebAddress(std::string_view address);

/// A user's downloaded picture, and the address that it came from.
class AvatarFiles {
 public:
  explicit AvatarFiles(int userId);

  bool HasPicture() const { return FileExists(m_strLocalName); }
  /// For a web request.
  std::string PictureAddress() const;
  std::optional<std::string> SourceAddress() const;
  /// A failure is logged: the picture is then fetched again next time.
  void Store(ByteView picture, std::string_view sourceAddress) const;

 private:
  Path m_strLocalName;
  Path m_strLastDownURLFile;
};

}  // namespace framework
