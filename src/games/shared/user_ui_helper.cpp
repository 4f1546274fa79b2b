/*
 * Takes an avatar from the texture cache, the built-in set, the disk or the web, in that order.
 * Only the last two need FetchIcon, which runs as a routine of the owner and puts the decoded
 * texture in the cache, so that a later request for that user can be answered at once.
 */
#include "games/shared/user_ui_helper.h"

#include "engine/core/text/parse.h"
#include "engine/io/web_request.h"
#include "framework/avatars/avatar_store.h"
#include "framework/resources/cache_manage.h"

namespace games::shared {
namespace {

Routine FetchIcon(int userId, std::string iconUrl, UserUIHelper::SpriteConsumer consumer) {
  const AvatarFiles files(userId);
  // A stored picture counts only if it came from this same address; after a change of address it
  // is downloaded again.
  const bool onDisk = files.HasPicture() && files.SourceAddress() == iconUrl;
  const std::string address = onDisk ? files.PictureAddress() : iconUrl;
  Log::Info("download icon, url: [{}]", address);
  const std::shared_ptr<WebRequest> request = WebRequest::Get(address);
  co_await request;
  if (request->Failed()) co_return;

  const Bytes& picture = request->Response().body;
  if (!onDisk && !picture.empty()) files.Store(picture, iconUrl);
  const std::shared_ptr<Texture> texture = Texture::Decode(picture);
  if (texture) CacheManage::GetInstance()->AddCache(std::to_string(userId), texture);
  // Bytes that cannot be decoded give built-in avatar 0, and nothing is cached for them.
  consumer(texture ? UserUIHelper::BuildSpriteByTexture(texture) : UserUIHelper::GetDefaultIconSprite(0));
}

}  // namespace

void UserUIHelper::UserIconSpriteObtain(Ref<Component> owner, int userId, const std::string& iconUrl,
                                        SpriteConsumer spriteConsumer) {
  // Done before the branches, because both a numbered avatar and the fallback of a download use
  // the built-in set.
  BuiltInAvatars::RegisterAtlas();
  if (const auto texture = CacheManage::GetInstance()->GetCache<Texture>(std::to_string(userId))) {
    spriteConsumer(BuildSpriteByTexture(texture));
  } else if (const std::optional<int> showId = ParseInt(iconUrl)) {
    spriteConsumer(GetDefaultIconSprite(*showId));
  } else if (IsWebAddress(iconUrl)) {
    owner->StartRoutine(FetchIcon(userId, iconUrl, std::move(spriteConsumer)));
  } else {
    Log::Warning("The avatar of user {} has no web address", userId);
  }
}

std::shared_ptr<Sprite> UserUIHelper::GetDefaultIconSprite(int showId) { return BuiltInAvatars::Get(showId); }

std::shared_ptr<Sprite> UserUIHelper::BuildSpriteByTexture(std::shared_ptr<Texture> texture) {
  return std::make_shared<Sprite>(std::move(texture), Vec2(0));
}

}  // namespace games::shared
