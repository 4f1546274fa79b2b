#include "platform/web/object_store.h"

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"

namespace platform {
namespace {

const char* ContentType(const Path& key) {
  const std::string extension = ToLower(key.extension().string());
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  return extension == ".png" ? "image/png" : "application/octet-stream";
}

/// A refusal is a flat list of elements.
std::string Element(std::string_view xml, std::string_view name) {
  return std::string(SplitOnce(SplitOnce(xml, fmt::format("<{}>", name)).second, "</").first);
}

}  // namespace

WebQuery ObjectStoreClient::Signed(std::string method, const std::string& bucket, const std::string& key,
                                   Bytes body) const {
  if (!IsSafeRelativePath(key) || std::ranges::count(Split(key, "/"), ".")) {
    throw StoreError("InvalidObjectName", "The object's key is not valid.");
  }
  return {.url = fmt::format("{}/{}/{}", endpoint, bucket, Replace(PercentEncode(key), "%2F", "/")),
          .method = std::move(method),
          .headers = {{"x-amz-content-sha256", ToHex(Sha256(body))}},
          .body = std::move(body),
          .signer = {fmt::format("aws:amz:{}:s3", region), accessKeyId, accessKeySecret}};
}

WebQuery ObjectStoreClient::PutQuery(const std::string& bucket, const std::string& key, const Path& file) const {
  WebQuery query = Signed("PUT", bucket, key, ReadFile(file));
  query.headers.emplace_back("Content-Type", ContentType(key));
  return query;
}

WebQuery ObjectStoreClient::DeleteQuery(const std::string& bucket, const std::string& key) const {
  return Signed("DELETE", bucket, key, {});
}

void ObjectStoreClient::Check(const WebResponse& response) {
  if (response.outcome == WebOutcome::NetworkError) throw Error(response.error);
  if (response.status / 100 == 2) return;
  const std::string xml = response.Text();
  const std::string code = Element(xml, "Code");
  std::string message = Element(xml, "Message");
  // Some stores send the code alone, and it is what says why.
  if (message.empty()) {
    message = code.empty() ? fmt::format("HTTP status {}", response.status)
                           : fmt::format("{} (HTTP status {})", code, response.status);
  }
  throw StoreError(code, message, Element(xml, "RequestId"), Element(xml, "HostId"));
}

}  // namespace platform
