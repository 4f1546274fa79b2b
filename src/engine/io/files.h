// Whole files. Any thread may use these.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/bytes.h"

namespace engine {

using Path = std::filesystem::path;

/// A file that cannot be read or written, or a path that is refused.
class FileError : public Error {
  using Error::Error;
};

/// Only regular files are read. Both throw FileError.
Bytes ReadFile(const Path& file);
std::string ReadTextFile(const Path& file);
/// Empty when it cannot be read.
std::optional<Bytes> TryReadFile(const Path& file);
bool FileExists(const Path& file);

enum class FileAccess { Ordinary, OwnerOnly };

/// Makes the folder if need be, and replaces the file in one step: being killed leaves the old one whole.
void WriteFile(const Path& file, ByteView bytes, FileAccess access = FileAccess::Ordinary);
void WriteTextFile(const Path& file, std::string_view text, FileAccess access = FileAccess::Ordinary);

/// Whether a path from outside stays beneath whatever folder it is joined to.
bool IsSafeRelativePath(std::string_view relative);
/// Throws FileError unless the path is safe.
Path JoinInside(const Path& folder, std::string_view relative);

}  // namespace engine
