// A player's avatar as a sprite, for screens that have no HeadIcon.
#pragma once

#include "engine/pictures/sprite.h"
#include "games/prelude.h"

namespace games::shared {

class UserUIHelper {
 public:
  using SpriteConsumer = std::function<void(std::shared_ptr<Sprite>)>;

  /// `iconUrl` is the number of a built-in avatar, or an http or https address. The consumer is called at once or after
  /// a download that ends with `owner`; never for a download that fails or an address of any other kind.
  static void UserIconSpriteObtain(Ref<Component> owner, int userId, const std::string& iconUrl,
                                   SpriteConsumer spriteConsumer);
  static std::shared_ptr<Sprite> GetDefaultIconSprite(int showId);
  static std::shared_ptr<Sprite> BuildSpriteByTexture(std::shared_ptr<Texture> texture);
};

}  // namespace games::shared
