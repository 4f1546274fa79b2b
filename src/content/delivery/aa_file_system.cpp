#include "content/delivery/aa_file_system.h"

#include "content/delivery/aa_downloadable_content.h"
#include "content/settings/app_settings.h"
#include "content/utilities/extensions.h"
#include "engine/assets/catalogs.h"
#include "engine/core/text/strings.h"

namespace content {

// The registry is the delivery's, which serves packages from the catalogs; the packages themselves know only the base.
FileSystem& FileSystem::Get() { return Service<AAFileSystem>(); }

Task<> AAFileSystem::InitAsset() {
  const auto map = std::make_shared<StreamingAssetFileMap>(FileMap::GetFileMapName());
  co_await map->Init();
  mFileMap = map;
  UseContentServer();
  co_await Catalogs::Initialize(Catalogs::MainUpdate::Whole);
}

void AAFileSystem::UseContentServer() {
  Catalogs::SetRewrite([self = Ref(this)](const std::string& url, bool isBundle) {
    return self ? self->TransLocation(url, isBundle) : url;
  });
  if (GetCdnLength() > 0) Catalogs::SetRemoteAddress(AppSettings::GetCurCDN());
}

FileSystem::Package AAFileSystem::CreateDLC(const std::string& name) {
  if (!AADownloadableContent::IsUsableName(name)) return nullptr;
  Log::Error("DownloadableContent CreateDLC name={}", name);
  // A package added before Init, as a developer's harness does, fetches its bundles from the same server.
  if (Catalogs::RemoteAddress().empty()) UseContentServer();
  return std::make_shared<AADownloadableContent>(name);
}

std::string AAFileSystem::TransLocation(const std::string& url, bool isBundle) const {
  const std::string address = isBundle ? TransLocalAsset(url) : url;
  return IsRequestCatalogFile(address) ? address + GetTimeStamp() : address;
}

std::string AAFileSystem::TransLocalAsset(const std::string& url) const {
  const std::string remote = fmt::format("{}/", TrimEnd(AppSettings::GetCurCDN(), "/"));
  if (!url.ends_with(".bundle") || !url.starts_with(remote)) return url;
  const std::string file = url.substr(remote.size());
  return AssetExist(file) ? PackagedBundleAddress(file) : url;
}

bool AAFileSystem::IsRequestCatalogFile(std::string_view path) {
  return path.starts_with("http") && (path.ends_with("hash") || path.ends_with("json"));
}

std::string AAFileSystem::GetTimeStamp() { return "?" + Extensions::GetRandomIntString(); }

int AAFileSystem::GetCdnLength() { return AppSettings::GetCDNLength(); }

}  // namespace content
