#include "content/delivery/catalog_transfer.h"

#include "content/delivery/file_map.h"
#include "content/packages/file_system.h"
#include "engine/assets/catalogs.h"
#include "engine/core/text/strings.h"
#include "lua/library/mono_extension.h"

namespace content {
namespace {

constexpr int sRetryCount = 2;
constexpr int sCatalogTimeout = 10;
constexpr std::string_view kCatalogExtension = ".json";

/// A refused catalog must not be stored: beside the right hash it would pass for up to date ever after.
bool Store(const std::string& path, ByteView body) {
  try {
    if (path.ends_with(kCatalogExtension)) Catalogs::Read(path, body);
    WriteFile(path, body);
    return true;
  } catch (const Error& error) {
    Log::Error(error.what());
    return false;
  }
}

Task<bool> StartDownload(std::string localPath, std::string remotePath, int timeout) {
  std::shared_ptr<WebRequest> request;
  for (int attempt = 0; attempt < sRetryCount; ++attempt) {
    request = GetRequest(remotePath, attempt == 0 ? timeout : kSmallFileTimeout);
    co_await request;
    if (request->Failed()) continue;
    if (!IsBlank(request->Response().Text())) co_return Store(localPath, request->Response().body);
    Log::Error("空的远程文件:{}", remotePath);
    co_return false;
  }
  Log::Error("远程文件{}下zai失败:{}", remotePath, request->ErrorText());
  co_return false;
}

}  // namespace

std::string BesideCatalog(std::string_view catalog, std::string_view extension) {
  return fmt::format("{}{}", catalog.substr(0, catalog.rfind(kCatalogExtension)), extension);
}

std::shared_ptr<WebRequest> GetRequest(const std::string& url, int timeout) {
  Log::Info("[AACatalogUtil][GetRequest] -> {}", url);
  return WebRequest::Send(lua::MonoExtension::GetAntiCacheRequest(url, timeout));
}

Task<bool> DownLoadHashAndCatalog(std::string localPath, std::string remotePath) {
  if (!co_await StartDownload(localPath, remotePath, sCatalogTimeout)) co_return false;
  co_return co_await StartDownload(HashPathOf(localPath), HashPathOf(remotePath), kSmallFileTimeout);
}

Task<bool> CopyCatalogFromStreamingAsset(std::string name, std::string targetPath) {
  Log::Info("CopyCatalogFromStreamingAsset()读取->{}", FileSystem::GetStreamingPath());
  const auto request = WebRequest::Get(PackagedBundleAddress(name));
  co_await request;
  if (request->Failed()) {
    Log::Error("未能读取到文件{} error:{}", request->Url(), request->ErrorText());
  } else if (request->Response().body.empty()) {
    Log::Error("读取到文件为空{}", request->Url());
  } else if (Store(targetPath, request->Response().body)) {
    Log::Info("copied file{}", request->Url());
    co_return true;
  }
  co_return false;
}

}  // namespace content
