/*
 * Reads contents from built-in text assets, from plain files, or from packaged addresses by way of
 * a web transfer. The path's prefix decides between the last two. Text assets and
 * GetFileContentNoResource undo the hex form, whereas images have their "pkct" wrapping removed
 * and are then decoded into a sprite.
 */
#include "net/util/file_tools.h"

#include "engine/assets/assets.h"
#include "engine/io/folders.h"
#include "engine/io/web_transfer.h"
#include "net/util/tools.h"

namespace net {
namespace {

Bytes CheckHexBytes(Bytes content) {
  constexpr std::string_view kMark = "HEXMODE|";
  if (!AsText(content).starts_with(kMark)) return content;
  const ByteView digits = ByteView(content).subspan(kMark.size());
  // Digits must come in pairs: "HEXMODE|4142" has four and is converted, while "HEXMODE|414" has
  // three, is logged and comes back whole, mark included.
  if (digits.size() % 2 == 0) return HexUtil::ConvertHexToString(digits);
  Log::Error("FileTools UnPackHexBytes Error iHexLen:{}", digits.size());
  return content;
}

}  // namespace

bool FileTools::IsStreaming(const std::string& path) { return path.starts_with(Folders::PackagedAddress()); }

// A packaged address counts as existing without a look; whether it can be read shows only in the
// transfer.
bool FileTools::Exists(const std::string& path) { return IsStreaming(path) || FileExists(path); }

std::optional<Bytes> FileTools::GetFileContent(const std::string& path) {
  const auto asset = Assets::BuiltIn<TextAsset>(path);
  if (asset && !asset->text.empty()) return CheckHexBytes(ToBytes(asset->text));
  Log::Error("{0}---read fail", path);
  return std::nullopt;
}

std::optional<Bytes> FileTools::GetFileContentNoResource(const std::string& path) {
  std::optional<Bytes> content = ReadAsStored(path);
  // An empty file counts as a failed read, just as an empty asset does above.
  if (!content || content->empty()) return std::nullopt;
  return CheckHexBytes(std::move(*content));
}

std::optional<Bytes> FileTools::GetFileContentStreaming(const std::string& address) {
  WebResponse response = WebTransfer({address}).Run();
  if (response.Succeeded()) return std::move(response.body);
  Log::Error(response.error);
  return std::nullopt;
}

std::optional<Bytes> FileTools::ReadAsStored(const std::string& path) {
  return IsStreaming(path) ? GetFileContentStreaming(path) : ReadFile(path);
}

Bytes GCEncImageLoader::GetImageData(Bytes file) {
  constexpr size_t kHeaderSize = 12;
  constexpr int32_t kVersion = 2000;
  constexpr size_t kScrambleStep = 1024;

  ByteReader header(file);
  // The size test comes first, so the reads after it have their bytes. A file of 12 bytes or
  // fewer, or with another mark or version, is returned unchanged, so plain images pass through
  // too.
  if (file.size() <= kHeaderSize || AsText(header.Take(4)) != "pkct" || header.Read<int32_t>() != kVersion) return file;
  file.erase(file.begin(), file.begin() + kHeaderSize);
  // Only the first byte of each 1024-byte block is altered: in a body of 3000 bytes, those at 0,
  // 1024 and 2048. The offsets count from after the header, so it must be erased first.
  for (size_t i = 0; i < file.size(); i += kScrambleStep) file[i] ^= kScramble;
  return file;
}

std::optional<Bytes> ImageTools::GetImage(const std::string& path) {
  if (!FileTools::Exists(path)) return std::nullopt;
  try {
    if (auto file = FileTools::ReadAsStored(path)) return GCEncImageLoader::GetImageData(std::move(*file));
  } catch (const FileError& error) {
    Log::Error("Exception={}", error.what());
  }
  return std::nullopt;
}

std::shared_ptr<Sprite> ImageTools::GetSprite(const std::string& path) {
  const std::optional<Bytes> image = GetImage(path);
  // A missing image and one that cannot be decoded both end as a null sprite.
  const std::shared_ptr<Texture> texture = image ? Texture::Decode(*image) : nullptr;
  return texture ? std::make_shared<Sprite>(texture, Vec2(0, 0)) : nullptr;
}

}  // namespace net
