#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "engine/core/text/strings.h"

namespace engine {
namespace {

class OpenFile {
 public:
  OpenFile(const Path& file, int flags, mode_t mode = 0) : m_path(file) {
    if (file.native().find('\0') != std::string::npos) throw FileError("A path holds a zero byte");
    m_descriptor = open(file.c_str(), flags | O_CLOEXEC, mode);
    Check(m_descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(m_descriptor); }

  Bytes ReadAll() {
    struct stat status;
    Check(fstat(m_descriptor, &status));
    if (!S_ISREG(status.st_mode)) throw FileError("{}: not a file", m_path.string());
    Bytes bytes(status.st_size);
    size_t done = 0;
    while (done < bytes.size()) {
      const size_t count = Check(read(m_descriptor, bytes.data() + done, bytes.size() - done));
      if (count == 0) break;
      done += count;
    }
    bytes.resize(done);
    return bytes;
  }

  void WriteAll(ByteView bytes) {
    while (!bytes.empty()) bytes = bytes.subspan(Check(write(m_descriptor, bytes.data(), bytes.size())));
    Check(fdatasync(m_descriptor));
  }

 private:
  size_t Check(ssize_t result) const {
    if (result < 0) throw FileError("{}: {}", m_path.string(), std::generic_category().message(errno));
    return result;
  }

  Path m_path;
  int m_descriptor = -1;
};

/// Beside the file, so that the rename stays on one file system, and unique among writers.
Path DraftOf(const Path& file) {
  static std::atomic<unsigned> count;
  return file.parent_path() / fmt::format(".draft-{}-{}", getpid(), count++);
}

}  // namespace

// Not blocking, so that a pipe is refused instead of waited for.
Bytes ReadFile(const Path& file) { return OpenFile(file, O_RDONLY | O_NONBLOCK).ReadAll(); }
std::string ReadTextFile(const Path& file) { return std::string(AsText(ReadFile(file))); }

std::optional<Bytes> TryReadFile(const Path& file) {
  try {
    return ReadFile(file);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

bool FileExists(const Path& file) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored);
}

void WriteFile(const Path& file, ByteView bytes, FileAccess access) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  const Path draft = DraftOf(file);
  try {
    OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, access == FileAccess::OwnerOnly ? 0600 : 0666)
        .WriteAll(bytes);
    std::filesystem::rename(draft, file);
  } catch (const std::exception& problem) {
    std::filesystem::remove(draft, error);
    throw FileError("Cannot write {}: {}", file.string(), problem.what());
  }
}

void WriteTextFile(const Path& file, std::string_view text, FileAccess access) {
  WriteFile(file, AsBytes(text), access);
}

bool IsSafeRelativePath(std::string_view relative) {
  const std::vector<std::string> steps = SplitAtAny(relative, "/\\");
  return !steps.front().empty() && relative.find('\0') == std::string_view::npos &&
         std::ranges::count(steps, "..") == 0;
}

Path JoinInside(const Path& folder, std::string_view relative) {
  if (!IsSafeRelativePath(relative)) throw FileError("The path \"{}\" leaves its folder", relative);
  return folder / relative;
}

}  // namespace engine
