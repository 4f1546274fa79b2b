/*
 * Turns an XML property list into a SpriteFrame. Load fetches the bytes and LoadStr parses them;
 * ReadEntries then walks a dictionary and, for each known key, calls the Read overload that fits
 * the type of the target member. The sheet is built in a local variable and moved into spriteFrame
 * at the very end, so an exception on the way leaves the previous sheet untouched.
 */
#include "net/util/plist_file_reader.h"

#include <pugixml.hpp>

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "net/util/file_tools.h"

namespace net {
namespace {

using Node = pugi::xml_node;

bool IsNamed(Node node, std::string_view name) { return node.name() == name; }

/// Hands `take` each key and its value, until it returns false.
void WalkPairs(Node dict, const std::function<bool(std::string_view key, Node value)>& take) {
  // Keys and values are siblings, so one step skips two nodes. The walk ends at the first node
  // that is not a key, or at the empty node after the last pair.
  Node key = dict.first_child();
  while (IsNamed(key, "key") && take(key.child_value(), key.next_sibling())) key = key.next_sibling().next_sibling();
}

/// The numbers of "{1,2}" or "{{1,2},{3,4}}".
std::vector<float> Numbers(Node value, size_t count) {
  // With all braces gone, "{{1,2},{3,4}}" becomes "1,2,3,4", so nested and flat forms split alike.
  // Pieces beyond `count` are ignored.
  const auto pieces = Split(Replace(Replace(value.child_value(), "{", ""), "}", ""), ",");
  if (pieces.size() < count) throw FormatError("\"{}\" is not {} numbers", value.child_value(), count);
  std::vector<float> numbers;
  for (size_t i = 0; i < count; ++i) numbers.push_back(RequireNumber<float>(pieces[i]));
  return numbers;
}

void Read(Node value, Vec2& pair) {
  const auto numbers = Numbers(value, 2);
  pair = {numbers[0], numbers[1]};
}

void Read(Node value, Rect& rect) {
  const auto numbers = Numbers(value, 4);
  rect = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// A flag is told by its element name, not by its text; anything but <true/> reads as false.
void Read(Node value, bool& flag) { flag = IsNamed(value, "true"); }
void Read(Node value, int& number) { number = RequireNumber<int>(value.child_value()); }
void Read(Node value, std::string& text) { text = value.child_value(); }
// These two must be declared before ReadEntries: their argument types live in other namespaces, so
// the template finds only what is visible at its definition.
void Read(Node dict, std::vector<plist::Frames>& frames);
void Read(Node dict, plist::Metadata& metadata);

template <class T>
struct Entry {
  std::string_view key;
  T& target;
};

template <class... T>
void ReadEntries(Node dict, Entry<T>... entries) {
  WalkPairs(dict, [&](std::string_view key, Node value) {
    // The comma makes a match count as true, which ends the fold. A key that matches no entry
    // gives false and so stops the walk.
    return ((key == entries.key && (Read(value, entries.target), true)) || ...);
  });
}

void Read(Node dict, std::vector<plist::Frames>& frames) {
  frames.clear();
  WalkPairs(dict, [&](std::string_view name, Node value) {
    if (!IsNamed(value, "dict")) return false;
    plist::Frames& frame = frames.emplace_back(std::string(name));
    ReadEntries(value, Entry{"frame", frame.frame}, Entry{"offset", frame.offset}, Entry{"rotated", frame.rotated},
                Entry{"sourceColorRect", frame.sourceColorRect}, Entry{"sourceSize", frame.sourceSize});
    return true;
  });
}

void Read(Node dict, plist::Metadata& metadata) {
  ReadEntries(dict, Entry{"format", metadata.format}, Entry{"realTextureFileName", metadata.realTextureFileName},
              Entry{"size", metadata.size}, Entry{"smartupdate", metadata.smartupdate},
              Entry{"textureFileName", metadata.textureFileName});
}

}  // namespace

void PlistFileReader::Load(const std::string& path) {
  // A missing file becomes an empty text, which the parser refuses, so it ends in a FormatError.
  LoadStr(AsText(FileTools::ReadAsStored(path).value_or(Bytes())));
}

void PlistFileReader::LoadStr(std::string_view xml) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
    throw FormatError("the sprite sheet is not XML: {}", parsed.description());
  }
  const Node dict = document.child("plist").child("dict");
  if (!dict) throw FormatError("the sprite sheet has no dict inside a plist");
  SpriteFrame sheet;
  ReadEntries(dict, Entry{"frames", sheet.frames}, Entry{"metadata", sheet.metadata});
  spriteFrame = std::move(sheet);
}

}  // namespace net
