/*
 * Registers sprite atlases and finds their sprites, either by sprite name across all atlases or
 * within one named atlas. Both tables live in one shared service and are filled together by
 * AddSpriteAtlas.
 */
#include "framework/resources/ui_sprite_atlas.h"

#include "framework/resources/name_table.h"

namespace framework {
namespace {

struct Atlases {
  NameTable<SpriteAtlas> m_dicSpriteAtlas;
  NameTable<Sprite> m_dicSprite;
};

}  // namespace

void UISpriteAtlas::AddSpriteAtlas(const std::shared_ptr<Object>& objSpriteAtlas) {
  Atlases& known = Service<Atlases>();
  const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(objSpriteAtlas);
  // A known atlas name ends the call before any sprite is added, so adding an atlas twice gives no
  // warnings.
  if (!atlas || !known.m_dicSpriteAtlas.Add(atlas->name, atlas)) return;
  for (const std::shared_ptr<Sprite>& sprite : atlas->sprites) {
    // A skipped sprite can still be had through the GetSprite that names its atlas.
    if (!known.m_dicSprite.Add(sprite->name, sprite))
      Log::Warning("target sprite: [{}] already loaded, skip", sprite->name);
  }
}

std::shared_ptr<Sprite> UISpriteAtlas::GetSprite(const std::string& spriteName) {
  // This is the shared sprite itself, so a change made to it shows wherever it is used.
  return Service<Atlases>().m_dicSprite.Find(spriteName);
}

std::shared_ptr<Sprite> UISpriteAtlas::GetSprite(const std::string& spriteAtlasname, const std::string& spriteName) {
  const auto atlas = Service<Atlases>().m_dicSpriteAtlas.Find(spriteAtlasname);
  const auto sprite = atlas ? atlas->Find(spriteName) : nullptr;
  return sprite ? sprite->Copy() : nullptr;
}

// Sprites that callers still share stay alive; the tables just forget them.
void UISpriteAtlas::Clear() { Service<Atlases>() = {}; }

void UISpriteAtlas::Describe(Type<UISpriteAtlas>& type) {
  type.Static("AddSpriteAtlas", AddSpriteAtlas)
      .Static("GetSprite", [](const std::string& name) { return GetSprite(name); })
      .Static("GetSprite", [](const std::string& atlas, const std::string& name) { return GetSprite(atlas, name); })
      .Static("Clear", Clear);
}

}  // namespace framework
