// A client of an object store that speaks the S3 protocol: it writes the signed requests and reads the refusals.
#pragma once

#include "engine/io/web_transfer.h"
#include "platform/prelude.h"

namespace platform {

/// The names of the store's deployment settings.
namespace settings {
inline constexpr std::string_view kStoreEndpoint = "store.endpoint";
inline constexpr std::string_view kStoreRegion = "store.region";
inline constexpr std::string_view kStoreKeyId = "store.accessKeyId";
inline constexpr std::string_view kStoreSecret = "store.accessKeySecret";
inline constexpr std::string_view kStoreBucket = "store.bucket";
/// Where the bucket's objects can be read, without a closing "/".
inline constexpr std::string_view kStorePublicUrl = "store.publicUrl";
}  // namespace settings

/// A refusal by the rules of the store.
class StoreError : public Error {
 public:
  StoreError(std::string code, const std::string& message, std::string requestId = {}, std::string hostId = {})
      : Error(message), code(std::move(code)), requestId(std::move(requestId)), hostId(std::move(hostId)) {}

  std::string code, requestId, hostId;
};

/// Any thread may use a copy. A key that could leave its bucket throws StoreError.
struct ObjectStoreClient {
  std::string endpoint, region, accessKeyId, accessKeySecret;

  /// Reads the file; throws FileError.
  WebQuery PutQuery(const std::string& bucket, const std::string& key, const Path& file) const;
  WebQuery DeleteQuery(const std::string& bucket, const std::string& key) const;
  /// Throws StoreError for a refusal, and Error when no answer came.
  static void Check(const WebResponse& response);

 private:
  WebQuery Signed(std::string method, const std::string& bucket, const std::string& key, Bytes body) const;
};

}  // namespace platform
