// Sprites from sheets and single pictures on disk, by name. Emptied when a scene ends.
#pragma once

#include "engine/canvas/image.h"
#include "framework/prelude.h"

namespace framework {

/// A file that is missing or unreadable adds nothing. Of two sprites of one name the first stays.
class UISpriteFrame {
 public:
  /// Either extension may be left out. Without a `texturePath`, the ".png" beside the frame list.
  static void AddPlist(std::string plistPath, std::string texturePath = {});
  /// Under the file's name without its extension.
  static void AddSpriteWithFile(const std::string& filePath);
  /// Null when there is none.
  static std::shared_ptr<Sprite> GetSprite(const std::string& spriteName);
  static std::shared_ptr<Sprite> GetSpriteWithFile(const std::string& filePath);
  /// Shows it at its own size, turned upright if it lies rotated in its sheet. An unknown name changes nothing.
  static void SetSprite(const std::string& spriteName, Ref<Image> image);
  static void Clear();

  static void Describe(Type<UISpriteFrame>& type);
};

}  // namespace framework
