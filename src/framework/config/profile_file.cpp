#include "framework/config/profile_file.h"

#include "engine/io/folders.h"
#include "net/util/file_tools.h"

namespace framework {
namespace {

std::optional<net::ConfFileReader> Parse(const std::optional<Bytes>& content, const std::string& complaint) {
  if (!content) {
    Log::Error(complaint);
    return std::nullopt;
  }
  net::ConfFileReader profile;
  profile.Load(*content);
  return profile;
}

}  // namespace

std::optional<net::ConfFileReader> ReadBuiltInProfile(const std::string& name, const std::string& complaint) {
  return Parse(net::FileTools::GetFileContent(name), complaint);
}

std::optional<net::ConfFileReader> ReadProfileFile(const std::string& folder, const std::string& name) {
  const std::string path = Path(folder.empty() ? Folders::PackagedAddress() : folder) / name;
  const std::string complaint = "read " + path + " error";
  try {
    return Parse(net::FileTools::GetFileContentNoResource(path), complaint);
  } catch (const FileError&) {
    return Parse(std::nullopt, complaint);
  }
}

}  // namespace framework
