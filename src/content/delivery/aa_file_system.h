// The registry whose packages lie in the engine's catalogs and bundles.
#pragma once

#include "content/delivery/file_map.h"
#include "content/packages/file_system.h"

namespace content {

class AAFileSystem : public FileSystem {
 public:
  bool AssetExist(const std::string& path) const override { return mFileMap && mFileMap->Exist(path); }

  /// The address rewrite: a bundle that ships with the app is read from there, and no web cache answers for a catalog.
  std::string TransLocation(const std::string& url, bool isBundle) const;
  std::string TransLocalAsset(const std::string& url) const;
  static bool IsRequestCatalogFile(std::string_view path);
  static std::string GetTimeStamp();
  static int GetCdnLength();

  static void Describe(Type<AAFileSystem>& type) { type.Base<FileSystem>().Constructor(); }

 private:
  Task<> InitAsset() override;
  Package CreateDLC(const std::string& name) override;
  /// The content system reads from the server of the settings, through TransLocation.
  void UseContentServer();

  std::shared_ptr<FileMap> mFileMap;
};

}  // namespace content
