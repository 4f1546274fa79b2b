// File operations that give their error instead of throwing it.
#pragma once

#include "content/prelude.h"

namespace content {

struct FileFailure {
  std::string Message;

  static void Describe(Type<FileFailure>& type) { type.Property("Message", &FileFailure::Message); }
};

struct FileUtils {
  using Outcome = std::optional<FileFailure>;  ///< Empty on success.

  /// Overwrites what is there. This one alone throws.
  static void CopyFilesRecursively(const std::string& sourcePath, const std::string& targetPath);
  /// The folder itself stays.
  static Outcome DeleteInDir(const std::string& dir);
  static Outcome Delete(const std::string& dir, bool recursive);
  static Outcome CreateDir(const std::string& path);
  /// A missing file is no error, but a missing folder is.
  static Outcome DeleteFile(const std::string& path);
  static Outcome WriteAllBytes(const std::string& path, ByteView bytes);

  static void Describe(Type<FileUtils>& type);
};

}  // namespace content
