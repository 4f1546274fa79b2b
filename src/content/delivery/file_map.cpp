#include "content/delivery/file_map.h"

#include <set>

#include "content/packages/file_system.h"
#include "content/settings/app_settings.h"
#include "engine/assets/catalog.h"
#include "engine/core/text/strings.h"
#include "engine/io/web_request.h"

namespace content {

std::string FileMap::GetFileMapName() {
  return fmt::format("{}_{}_fileMap.txt", AppSettings::GetPlatform(), AppSettings::GetAppVersion());
}

void FileMap::Export(const Path& sourceDir, const std::string& fileName) {
  if (!std::filesystem::is_directory(sourceDir)) return Log::Error("source文件夹不存在");
  const Path map = JoinInside(sourceDir, fileName);
  std::filesystem::remove(map);

  std::set<std::string> lines;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceDir)) {
    const std::string file = FileSystem::ReplaceBackSlash(entry.path().lexically_relative(sourceDir).string());
    if (entry.is_regular_file() && !file.ends_with(".meta")) lines.insert(file + "\n");
  }
  WriteTextFile(map, Join({lines.begin(), lines.end()}, ""));
}

Task<> FileMap::Init() {
  mMap.clear();
  while (const auto name = ReadFileName()) mMap.insert(*name);
  co_return;
}

Task<> StreamingAssetFileMap::Init() {
  if (IsBlank(mMapName)) co_return;
  const auto request = WebRequest::Get(PackagedBundleAddress(mMapName));
  co_await request;
  if (request->Failed()) Log::Error("未能读取到fileMap文件{}{}", request->Url(), request->ErrorText());
  const std::vector<std::string> lines = SplitLines(request->Response().Text());
  m_unread.assign(lines.begin(), lines.end());
  co_await FileMap::Init();
}

std::optional<std::string> StreamingAssetFileMap::ReadFileName() {
  if (m_unread.empty()) return std::nullopt;
  std::string line = std::move(m_unread.front());
  m_unread.pop_front();
  return line;
}

std::string PackagedBundleAddress(std::string_view file) {
  return fmt::format("{}/{}/{}", FileSystem::GetStreamingPath(), packaged::kBundleFolder, file);
}

}  // namespace content
