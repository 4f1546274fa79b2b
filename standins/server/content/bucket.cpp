#include "standins/server/content/bucket.h"

#include <chrono>

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"

namespace standins {
namespace {

constexpr size_t kCapacity = size_t{256} << 20;
/// How far a request's date may be from the store's own clock, as a real store allows.
constexpr std::chrono::minutes kMostSkew{15};
constexpr std::string_view kUnsignedPayload = "UNSIGNED-PAYLOAD";

struct Bucket {
  std::map<std::string, HttpReply> objects;
};

std::string Digest(std::string_view text) { return ToHex(Sha256(AsBytes(text))); }

HttpReply Refusal(int status, std::string_view code, std::string_view message) {
  return {fmt::format("<Error><Code>{}</Code><Message>{}</Message></Error>", code, message), status, "application/xml"};
}

/// The value of "name=" in the Authorization header.
std::string_view Part(std::string_view authorization, std::string_view name) {
  return SplitOnce(SplitOnce(authorization, name).second, ",").first;
}

/// The query's pairs sorted by name, then value, each as it came.
std::string CanonicalQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& pair : Split(query, "&", EmptyPieces::Drop)) {
    const auto [name, value] = SplitOnce(pair, "=");
    pairs.emplace_back(name, value);
  }
  std::ranges::sort(pairs);
  std::vector<std::string> joined;
  for (const auto& [name, value] : pairs) joined.push_back(name + "=" + value);
  return Join(joined, "&");
}

/// Spaces at either end dropped, and each run of them inside made one.
std::string TrimAll(std::string_view value) { return Join(SplitAtAny(value, " \t", EmptyPieces::Drop), " "); }

/// "20260101T120000Z"; nothing when it is not one.
std::optional<std::chrono::sys_seconds> ParseAmzDate(std::string_view text) {
  if (text.size() != 16 || text[8] != 'T' || text[15] != 'Z') return std::nullopt;
  const auto number = [&](size_t at, size_t length) { return ParseInt(text.substr(at, length)); };
  const auto year = number(0, 4), month = number(4, 2), day = number(6, 2);
  const auto hour = number(9, 2), minute = number(11, 2), second = number(13, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month), std::chrono::day(*day)};
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
  return std::chrono::sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
         std::chrono::seconds(*second);
}

/// Signature version 4, over exactly the headers and the query that arrived. Nothing when it holds.
std::optional<HttpReply> SignatureRefusal(const HttpRequest& request, const ServerOptions& keys) {
  const std::string authorization = request.Header("authorization");
  if (!authorization.starts_with("AWS4-HMAC-SHA256 "))
    return Refusal(403, "AccessDenied", "The request is not signed.");
  const auto [keyId, scope] = SplitOnce(Part(authorization, "Credential="), "/");
  const std::string_view signedHeaders = Part(authorization, "SignedHeaders=");
  if (keyId != keys.storeKeyId) return Refusal(403, "InvalidAccessKeyId", "There is no such key.");

  const std::string date = request.Header("x-amz-date");
  const auto signedAt = ParseAmzDate(date);
  // The store's own clock, as a real store's: not the one that tests drive.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  if (!signedAt || *signedAt > now + kMostSkew || *signedAt < now - kMostSkew || !scope.starts_with(date.substr(0, 8)))
    return Refusal(403, "RequestTimeTooSkewed", "The request's date is too far from the store's.");

  const std::string payload = request.Header("x-amz-content-sha256");
  if (payload.empty()) return Refusal(400, "InvalidRequest", "The payload's digest is missing.");
  if (payload != kUnsignedPayload && payload != Digest(request.body))
    return Refusal(400, "XAmzContentSHA256Mismatch", "The payload's digest is wrong.");

  std::string canonical = fmt::format("{}\n{}\n{}\n", request.method, Replace(PercentEncode(request.path), "%2F", "/"),
                                      CanonicalQuery(request.query));
  for (const std::string& name : Split(signedHeaders, ";")) {
    const auto header = request.headers.find(name);
    if (header == request.headers.end())
      return Refusal(403, "SignatureDoesNotMatch", fmt::format("The signed header \"{}\" was not sent.", name));
    canonical += fmt::format("{}:{}\n", name, TrimAll(header->second));
  }
  canonical += fmt::format("\n{}\n{}", signedHeaders, payload);

  Bytes key = ToBytes("AWS4" + keys.storeSecret);
  for (const std::string& step : Split(scope, "/")) key = HmacSha256(key, AsBytes(step));
  const std::string statement = fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", date, scope, Digest(canonical));
  const std::string signature = ToHex(HmacSha256(key, AsBytes(statement)));
  if (!SecretsEqual(AsBytes(signature), AsBytes(Part(authorization, "Signature="))))
    return Refusal(403, "SignatureDoesNotMatch", "The signature is wrong.");
  return std::nullopt;
}

HttpReply Answer(Servers& servers, const HttpRequest& request) {
  auto& objects = servers.Shared<Bucket>().objects;
  if (request.method == "GET") {
    const auto found = objects.find(request.path);
    return found != objects.end() ? found->second : Refusal(404, "NoSuchKey", "There is no such object.");
  }
  if (auto refusal = SignatureRefusal(request, servers.options)) return *refusal;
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
