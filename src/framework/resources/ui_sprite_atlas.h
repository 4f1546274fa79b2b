// The sprites of all registered atlases, by name. Emptied when a scene ends.
#pragma once

#include "engine/pictures/sprite.h"
#include "framework/prelude.h"

namespace framework {

class UISpriteAtlas {
 public:
  /// Ignores what is no atlas, and an atlas that it has already. Of two sprites of one name the first stays.
  static void AddSpriteAtlas(const std::shared_ptr<Object>& objSpriteAtlas);
  /// Null when there is none.
  static std::shared_ptr<Sprite> GetSprite(const std::string& spriteName);
  /// A fresh copy, from that atlas alone.
  static std::shared_ptr<Sprite> GetSprite(const std::string& spriteAtlasname, const std::string& spriteName);
  static void Clear();

  static void Describe(Type<UISpriteAtlas>& type);
};

}  // namespace framework
