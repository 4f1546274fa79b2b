/*
 * Supplies avatar pictures that need no download, either as sprites from a registered atlas or
 * from a pair of files per user. Store writes the picture and its address together, so that a
 * caller can compare SourceAddress with a newer address.
 */
#include "framework/avatars/avatar_store.h"

#include "engine/core/text/strings.h"
#include "engine/io/folders.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/ui_sprite_atlas.h"

namespace framework {

void BuiltInAvatars::RegisterAtlas() {
  UISpriteAtlas::AddSpriteAtlas(AssetUtil::GetAsset<SpriteAtlas>(AssetUtil::kSceneAssets, kAtlas));
}

std::shared_ptr<Sprite> BuiltInAvatars::Get(int showId) {
  // The 0 is a fixed part of the name, not padding: 7 gives "_07" and 12 gives "_012".
  const auto portrait = UISpriteAtlas::GetSprite(fmt::format("Pwz_lob_grxx_xgtx_tx_0{0}", showId));
  return portrait ? portrait : UISpriteAtlas::GetSprite(kFallback);
}

bool IsWebAddress(std::string_view address) {
  const std::string lower = ToLower(address);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

AvatarFiles::AvatarFiles(int userId) {
  const std::string folder = (Folders::Data() / "Orbel_HeadIcon").string();
  m_strLocalName = fmt::format("{0}/headicon_{1}.dat", folder, userId);
  m_strLastDownURLFile = fmt::format("{0}/headicon_{1}_url.dat", folder, userId);
}

// In an address these two would begin an escape and the query.
std::string AvatarFiles::PictureAddress() const {
  // The percent sign goes first, or it would escape the one in "%3F" again: "a%b?c" becomes
  // "a%25b%3Fc".
  return "file://" + Replace(Replace(m_strLocalName.string(), "%", "%25"), "?", "%3F");
}

std::optional<std::string> AvatarFiles::SourceAddress() const {
  const std::optional<Bytes> stored = TryReadFile(m_strLastDownURLFile);
  return stored ? std::optional(std::string(AsText(*stored))) : std::nullopt;
}

void AvatarFiles::Store(ByteView picture, std::string_view sourceAddress) const {
  try {
    // Picture first: if this throws, the old picture is not labelled with the new address and
    // taken for current.
    WriteFile(m_strLocalName, picture);
    WriteTextFile(m_strLastDownURLFile, sourceAddress);
  } catch (const FileError& error) {
    Log::Error("An avatar could not be cached: {}", error.what());
  }
}

}  // namespace framework
