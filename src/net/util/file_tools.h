// Whole files from the built-in resources, the file system or the packaged folder, and the pictures in them.
#pragma once

#include <optional>

#include "engine/pictures/sprite.h"
#include "net/prelude.h"

namespace net {

class FileTools {
 public:
  /// Whether the path is an address inside the installed app; see Folders::PackagedAddress.
  static bool IsStreaming(const std::string& path);
  /// True for every path inside the installed app, which is not checked.
  static bool Exists(const std::string& path);

  /// A built-in text. Missing or empty, it is logged. Here and below a content that starts with "HEXMODE|" is decoded.
  static std::optional<Bytes> GetFileContent(const std::string& path);
  /// None for an empty file. Throws FileError for one that cannot be opened.
  static std::optional<Bytes> GetFileContentNoResource(const std::string& path);

  /// Blocks on a request for the address; a failure is logged. Nothing is decoded.
  static std::optional<Bytes> GetFileContentStreaming(const std::string& address);
  /// By GetFileContentStreaming inside the installed app, else from the file system, which may throw FileError.
  static std::optional<Bytes> ReadAsStored(const std::string& path);
};

/// The "pkct" container: 12 bytes of header, then an image file with every 1024th byte scrambled.
class GCEncImageLoader {
 public:
  /// Whatever writes such images must use the same value.
  static constexpr uint8_t kScramble = 0x5A;

  /// Any other content comes back as it is.
  static Bytes GetImageData(Bytes file);
};

class ImageTools {
 public:
  /// The image file without its container; none when it is missing or cannot be read.
  static std::optional<Bytes> GetImage(const std::string& path);
  /// The whole image, with its pivot at (0, 0); null when there is no image or it cannot be decoded.
  static std::shared_ptr<Sprite> GetSprite(const std::string& path);
};

}  // namespace net
