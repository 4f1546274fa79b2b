/*
 * Keeps objects in memory behind a small web store. Answer serves a GET to anybody, and has
 * SignatureRefusal check other requests before it looks at their method. That check rebuilds the
 * text the client must have signed, derives the day's key from the secret, and compares
 * signatures; a returned reply is the refusal, and nothing means that the request may go on.
 */
#include "standins/server/content/bucket.h"

#include <chrono>

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/date_time.h"
#include "engine/core/text/strings.h"

namespace standins {
namespace {

// 268,435,456 bytes, counted over the bodies alone.
constexpr size_t kCapacity = size_t{256} << 20;
/// How far a request's date may be from the store's own clock, as a real store allows.
constexpr double kMostSkewSeconds = 15 * 60;
constexpr std::string_view kUnsignedPayload = "UNSIGNED-PAYLOAD";

struct Bucket {
  // Holds finished replies under the full request path, so that a GET can return one as it is.
  std::map<std::string, HttpReply> objects;
};

std::string Digest(std::string_view text) { return ToHex(Sha256(AsBytes(text))); }

HttpReply Refusal(int status, std::string_view code, std::string_view message) {
  return {fmt::format("<Error><Code>{}</Code><Message>{}</Message></Error>", code, message), status, "application/xml"};
}

/// The value of "name=" in the Authorization header.
std::string_view Part(std::string_view authorization, std::string_view name) {
  // The last part has no comma and runs to the end; a missing one comes out empty. The result
  // points into `authorization`, which must outlive it.
  return SplitOnce(SplitOnce(authorization, name).second, ",").first;
}

/// The query's pairs sorted by name, then value, each as it came.
std::string CanonicalQuery(std::string_view query) {
  // Split before sorting, because whole pairs sort differently: "a-b=1" comes before "a=1" as
  // text, but the name "a" comes before "a-b".
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& pair : Split(query, "&", EmptyPieces::Drop)) {
    const auto [name, value] = SplitOnce(pair, "=");
    pairs.emplace_back(name, value);
  }
  std::ranges::sort(pairs);
  std::vector<std::string> joined;
  // A name without a value still gets its "=", as the signed form demands: "acl" becomes "acl=".
  for (const auto& [name, value] : pairs) joined.push_back(name + "=" + value);
  return Join(joined, "&");
}

/// Spaces at either end dropped, and each run of them inside made one.
std::string TrimAll(std::string_view value) { return Join(SplitAtAny(value, " \t", EmptyPieces::Drop), " "); }

/// Signature version 4, over exactly the headers and the query that arrived. Nothing when it holds.
std::optional<HttpReply> SignatureRefusal(const HttpRequest& request, const ServerOptions& keys) {
  // Kept in a variable of its own, since the parts taken below point into it.
  const std::string authorization = request.Header("authorization");
  if (!authorization.starts_with("AWS4-HMAC-SHA256 "))
    return Refusal(403, "AccessDenied", "The request is not signed.");
  // Credential reads "id/day/region/service/aws4_request"; what follows the first slash is the
  // scope.
  const auto [keyId, scope] = SplitOnce(Part(authorization, "Credential="), "/");
  const std::string_view signedHeaders = Part(authorization, "SignedHeaders=");
  if (keyId != keys.storeKeyId) return Refusal(403, "InvalidAccessKeyId", "There is no such key.");

  const std::string date = request.Header("x-amz-date");
  const auto signedAt = DateTime::Parse(date, "yyyyMMddTHHmmssZ");
  // The store's own clock, as a real store's: not the one that tests drive.
  const auto now = DateTime::FromUnixSeconds(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  // The date has to parse before it can be compared. 900 seconds either way still pass, and the
  // scope must name the same day as the date's first eight characters.
  if (!signedAt || std::abs(signedAt->SecondsSince(now)) > kMostSkewSeconds || !scope.starts_with(date.substr(0, 8)))
    return Refusal(403, "RequestTimeTooSkewed", "The request's date is too far from the store's.");

  const std::string payload = request.Header("x-amz-content-sha256");
  if (payload.empty()) return Refusal(400, "InvalidRequest", "The payload's digest is missing.");
  // A client may send the fixed word in place of a digest; the body is then not compared.
  // Whichever it sent goes into the signed text below.
  if (payload != kUnsignedPayload && payload != Digest(request.body))
    return Refusal(400, "XAmzContentSHA256Mismatch", "The payload's digest is wrong.");

  // Encoding also turns the slashes between segments into %2F, so they are put back: "/b/a c" is
  // signed as "/b/a%20c".
  std::string canonical = fmt::format("{}\n{}\n{}\n", request.method, Replace(PercentEncode(request.path), "%2F", "/"),
                                      CanonicalQuery(request.query));
  // Takes the names in the order in which the client listed them, because its signature covers
  // that order.
  for (const std::string& name : Split(signedHeaders, ";")) {
    const auto header = request.headers.find(name);
    if (header == request.headers.end())
      return Refusal(403, "SignatureDoesNotMatch", fmt::format("The signed header \"{}\" was not sent.", name));
    // A value of " a   b " is signed as "a b".
    canonical += fmt::format("{}:{}\n", name, TrimAll(header->second));
  }
  // Each header has ended its own line, so this first break leaves the blank line that the format
  // requires after them.
  canonical += fmt::format("\n{}\n{}", signedHeaders, payload);

  Bytes key = ToBytes("AWS4" + keys.storeSecret);
  // Each result is the key for the next step, through the day, region, service and closing word of
  // the scope. Another order would give another key.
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
    // Deleting an object that does not exist also answers 204.
    objects.erase(request.path);
    return {"", 204};
  }
  if (request.method != "PUT") return Refusal(405, "MethodNotAllowed", "Objects are put, got and deleted.");

  size_t used = request.body.size();
  // Added up afresh for each upload, so that no running total has to be kept in step with puts and
  // deletes.
  for (const auto& [path, object] : objects) used += object.body.size();
  if (used > kCapacity) return Refusal(400, "EntityTooLarge", "The bucket is full.");
  // Replaces an earlier object at the same path. The type that came with the upload is what a
  // later GET sends back.
  objects[request.path] = {request.body, 200, request.Header("content-type")};
  return {};
}

}  // namespace

void AddBucket(Servers& servers) {
  servers.web.Route(fmt::format("/{}/", kBucket),
                    [&servers](const HttpRequest& request) { return Answer(servers, request); });
}

}  // namespace standins
