#include "engine/io/folders.h"

#include <cstdlib>

#include "engine/core/codec/encoding.h"
#include "engine/core/service.h"
#include "engine/core/text/strings.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPackageScheme = "jar:file://";
constexpr std::string_view kPackageRoot = "!/assets";

Path UserDataFolder() {
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / ".local/share";
}

struct Places {
  Path data = UserDataFolder() / "billiards";
  Path packaged = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
};

/// A folder that cannot be made is reported by whoever then writes to it.
Path Made(Path folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

}  // namespace

Path Folders::Data() { return Made(Service<Places>().data); }
void Folders::SetData(const Path& folder) { Service<Places>().data = std::filesystem::absolute(folder); }
Path Folders::Cache() { return Made(Service<Places>().data / "cache"); }

Path Folders::Packaged() { return Service<Places>().packaged; }
void Folders::SetPackaged(const Path& folder) { Service<Places>().packaged = std::filesystem::absolute(folder); }
std::string Folders::PackagedAddress() {
  return fmt::format("{}{}{}", kPackageScheme, Packaged().string(), kPackageRoot);
}

std::optional<Path> Folders::FileAt(std::string_view address) {
  if (address.starts_with('/')) return address;
  if (address.starts_with(kFileScheme)) return PercentDecode(SplitOnce(address.substr(kFileScheme.size()), "?").first);
  if (!address.starts_with(kPackageScheme) || !Contains(address, kPackageRoot)) return std::nullopt;

  const std::string_view inside = SplitOnce(SplitOnce(address, kPackageRoot).second, "?").first;
  if (inside.empty() || inside == "/") return Packaged();
  if (!inside.starts_with('/') || !IsSafeRelativePath(TrimStart(inside, "/"))) return std::nullopt;
  return Packaged() / TrimStart(inside, "/");
}

}  // namespace engine
