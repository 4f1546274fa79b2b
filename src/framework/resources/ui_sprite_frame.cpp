/*
 * Cuts sprite sheets, described by a plist and a texture, into named sprites, and also takes
 * single image files as sprites. Both kinds share one name table, in which the first of a name
 * stays. The sheets' frames are remembered beside it, because SetSprite must turn an image whose
 * frame lies rotated in its sheet.
 */
#include "framework/resources/ui_sprite_frame.h"

#include <set>

#include "engine/core/text/strings.h"
#include "engine/io/files.h"
#include "framework/resources/name_table.h"
#include "net/util/file_tools.h"
#include "net/util/plist_file_reader.h"

namespace framework {
namespace {

struct Sheets {
  // Just the stem counts, so "a/card.plist" and "b/card.plist" are taken for the same sheet.
  std::set<std::string> m_dicSpriteFrame;  ///< The names of the sheets that have been cut up.
  NameTable<Sprite> m_dicSprite;
  /// Every sheet's frames as they are named in it, with whether each is rotated: sheet by sheet, in order.
  std::vector<std::pair<std::string, bool>> frames;
};

std::string Stem(const std::string& path) { return Path(path).stem().string(); }

/// A sheet measures from its top, and gives a rotated frame's size as it is when upright.
Rect RectOf(const net::plist::Frames& frame, float sheetHeight) {
  Rect rect = frame.frame;
  // The swap must come before the flip, which needs the height as it lies in the sheet. In a sheet
  // 512 high, a rotated frame of 30 by 50 at y 20 becomes 50 by 30, with y = 512 - 20 - 30 = 462.
  if (frame.rotated) std::swap(rect.width, rect.height);
  rect.y = sheetHeight - rect.y - rect.height;
  return rect;
}

void CutUp(const net::SpriteFrame& sheet, const std::shared_ptr<Texture>& texture) {
  Sheets& sheets = Service<Sheets>();
  for (const net::plist::Frames& frame : sheet.frames) {
    const auto sprite = std::make_shared<Sprite>(texture, RectOf(frame, sheet.metadata.size.y), Vec2(0));
    // The sprite "hero.png" is found as "hero", whereas the frame list keeps the full name.
    sprite->name = Replace(Replace(frame.name, ".png", ""), ".jpg", "");
    sheets.m_dicSprite.Add(sprite->name, sprite);
    sheets.frames.emplace_back(frame.name, frame.rotated);
  }
}

}  // namespace

void UISpriteFrame::AddPlist(std::string plistPath, std::string texturePath) {
  // This runs before the suffixes are added. "ui/card.plist" gives "ui/card.png" at once, while
  // plain "ui/card" is copied as it is and gets ".png" below.
  if (texturePath.empty()) texturePath = Replace(plistPath, ".plist", ".png");
  if (!Contains(plistPath, ".plist")) plistPath += ".plist";
  if (!Contains(texturePath, ".png")) texturePath += ".png";
  auto& known = Service<Sheets>().m_dicSpriteFrame;
  if (!net::FileTools::Exists(plistPath) || !net::FileTools::Exists(texturePath) || known.contains(Stem(plistPath)))
    return;

  net::PlistFileReader reader;
  reader.Load(plistPath);
  const int format = reader.spriteFrame.metadata.format;
  // Sheets of other formats are dropped without reading their image.
  const auto file = format == 1 || format == 2 ? net::ImageTools::GetImage(texturePath) : std::nullopt;
  const auto texture = file ? Texture::Decode(*file) : nullptr;
  if (!texture) return;
  CutUp(reader.spriteFrame, texture);
  // The sheet is marked as known only after it was cut, so one that failed to decode can be tried
  // again.
  known.insert(Stem(plistPath));
}

void UISpriteFrame::AddSpriteWithFile(const std::string& filePath) {
  // A sprite from a sheet with the same stem also counts as present, and the file is then not
  // read.
  if (GetSprite(Stem(filePath)) || !net::FileTools::Exists(filePath)) return;
  if (const auto sprite = net::ImageTools::GetSprite(filePath)) {
    sprite->name = Stem(filePath);
    Service<Sheets>().m_dicSprite.Add(sprite->name, sprite);
  }
}

std::shared_ptr<Sprite> UISpriteFrame::GetSprite(const std::string& spriteName) {
  return Service<Sheets>().m_dicSprite.Find(spriteName);
}

std::shared_ptr<Sprite> UISpriteFrame::GetSpriteWithFile(const std::string& filePath) {
  AddSpriteWithFile(filePath);
  // The lookup goes by stem, so the result may be an earlier sprite of that name. It is null if
  // the file is missing or gives no sprite.
  return GetSprite(Stem(filePath));
}

void UISpriteFrame::SetSprite(const std::string& spriteName, Ref<Image> image) {
  const auto sprite = GetSprite(spriteName);
  if (!sprite) return;
  image->SetSprite(sprite);
  // As the sheets have it: the first frame whose name begins so says whether it lies turned.
  const auto& frames = Service<Sheets>().frames;
  const auto frame = std::ranges::find_if(frames, [&](const auto& each) { return each.first.starts_with(spriteName); });
  // The angle is set to 0 too, so that an image that showed a rotated frame before stands straight
  // again. Sprites from single files have no frame of their own in the list.
  image->GetObject().SetLocalEuler({0, 0, frame != frames.end() && frame->second ? 90 : 0});
  image->UseNativeSize();
}

// The sheet names go as well, so AddPlist will cut the same sheets again.
void UISpriteFrame::Clear() { Service<Sheets>() = {}; }

void UISpriteFrame::Describe(Type<UISpriteFrame>& type) {
  type.Static("AddPlist", AddPlist, {""})
      .Static("AddSpriteWithFile", AddSpriteWithFile)
      .Static("GetSprite", GetSprite)
      .Static("GetSpriteWithFile", GetSpriteWithFile)
      .Static("SetSprite", SetSprite)
      .Static("Clear", Clear);
}

}  // namespace framework
