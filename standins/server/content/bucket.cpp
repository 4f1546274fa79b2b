#include "standins/server/content/bucket.h"

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"

namespace standins {
namespace {

constexpr size_t kCapacity = size_t{256} << 20;

struct Bucket {
  std::map<std::string, HttpReply> objects;
};

std::string Digest(std::string_view text) { return ToHex(Sha256(AsBytes(text))); }

/// The value of "name=" in the Authorization header.
std::string_view Part(std::string_view authorization, std::string_view name) {
  return SplitOnce(SplitOnce(authorization, name).second, ",").first;
}

/// Signature version 4, for requests without a query.
bool IsSigned(const HttpRequest& request, const ServerOptions& keys) {
  const std::string authorization = request.Header("authorization");
  const auto [keyId, scope] = SplitOnce(Part(authorization, "Credential="), "/");
  const std::string_view signedHeaders = Part(authorization, "SignedHeaders=");

  std::string canonical = fmt::format("{}\n{}\n\n", request.method, Replace(PercentEncode(request.path), "%2F", "/"));
  for (const std::string& name : Split(signedHeaders, ";"))
    canonical += fmt::format("{}:{}\n", name, request.Header(name));
  canonical += fmt::format("\n{}\n{}", signedHeaders, Digest(request.body));

  Bytes key = ToBytes("AWS4" + keys.storeSecret);
  for (const std::string& step : Split(scope, "/")) key = HmacSha256(key, AsBytes(step));
  const std::string statement =
      fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", request.Header("x-amz-date"), scope, Digest(canonical));
  const std::string signature = ToHex(HmacSha256(key, AsBytes(statement)));
  return keyId == keys.storeKeyId && SecretsEqual(AsBytes(signature), AsBytes(Part(authorization, "Signature=")));
}

HttpReply Refusal(int status, std::string_view code, std::string_view message) {
  return {fmt::format("<Error><Code>{}</Code><Message>{}</Message></Error>", code, message), status, "application/xml"};
}

HttpReply Answer(Servers& servers, const HttpRequest& request) {
  auto& objects = servers.Shared<Bucket>().objects;
  if (request.method == "GET") {
    const auto found = objects.find(request.path);
    return found != objects.end() ? found->second : Refusal(404, "NoSuchKey", "There is no such object.");
  }
  if (!IsSigned(request, servers.options)) return Refusal(403, "SignatureDoesNotMatch", "The signature is wrong.");
  if (request.method == "DELETE") {
    objects.erase(request.path);
    return {"", 204};
  }
  if (request.method != "PUT") return Refusal(405, "MethodNotAllowed", "Objects are put, got and deleted.");

  size_t used = request.body.size();
  for (const auto& [path, object] : objects) used += object.body.size();
  if (used > kCapacity) return Refusal(400, "EntityTooLarge", "The bucket is full.");
  objects[request.path] = {request.body, 200, request.Header("content-type")};
  return {};
}

}  // namespace

void AddBucket(Servers& servers) {
  servers.web.Route(fmt::format("/{}/", kBucket),
                    [&servers](const HttpRequest& request) { return Answer(servers, request); });
}

}  // namespace standins
