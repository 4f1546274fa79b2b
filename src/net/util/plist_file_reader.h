// Sprite sheets described by XML property lists.
#pragma once

#include "net/prelude.h"

namespace net {

namespace plist {

/// One picture of a sheet. What the sheet does not give stays zero.
struct Frames {
  std::string name;
  Rect frame;
  Vec2 offset{0};
  bool rotated = false;
  Rect sourceColorRect;
  Vec2 sourceSize{0};
};

struct Metadata {
  int format = 0;
  std::string realTextureFileName;
  Vec2 size{0};
  std::string smartupdate;
  std::string textureFileName;
};

}  // namespace plist

struct SpriteFrame {
  std::vector<plist::Frames> frames;
  plist::Metadata metadata;
};

/// Each dictionary is read up to its first unknown key. A malformed sheet throws, and leaves the last one in place.
class PlistFileReader {
 public:
  void Load(const std::string& path);
  void LoadStr(std::string_view xml);

  SpriteFrame spriteFrame;
};

}  // namespace net
