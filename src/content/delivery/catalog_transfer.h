// Fetching catalogs and their companion files from the content server, or from the packaged folder.
#pragma once

#include "content/prelude.h"
#include "engine/io/web_request.h"

namespace content {

inline constexpr int kSmallFileTimeout = 5;  ///< Seconds.

/// The path or address of the file that goes with a catalog, such as its ".hash".
std::string BesideCatalog(std::string_view catalog, std::string_view extension);
inline std::string HashPathOf(std::string_view catalog) { return BesideCatalog(catalog, ".hash"); }

/// A GET that no web cache answers.
std::shared_ptr<WebRequest> GetRequest(const std::string& url, int timeout);

// These log why they failed, and then leave the file that they were at as it was.

/// The catalog, if its signature is good, and then its hash. Each is tried twice.
Task<bool> DownLoadHashAndCatalog(std::string localPath, std::string remotePath);
Task<bool> CopyCatalogFromStreamingAsset(std::string name, std::string targetPath);

}  // namespace content
