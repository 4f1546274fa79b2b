#include "net/http/http_text.h"

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"

namespace net {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
constexpr std::string_view kHostCharacters = "abcdefghijklmnopqrstuvwxyz0123456789-._:";

bool IsMadeOf(std::string_view text, std::string_view characters) {
  return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

std::string RequestTarget(std::string_view pathAndQuery) {
  std::string target = pathAndQuery.starts_with('/') ? "" : "/";
  for (const uint8_t byte : AsBytes(pathAndQuery)) {
    target += byte > ' ' && byte < 0x7F ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return target;
}

int StatusOf(std::string_view line) {
  for (; line.size() >= 3; line.remove_prefix(1)) {
    if (IsMadeOf(line.substr(0, 3), kDigits)) return RequireNumber<int>(line.substr(0, 3));
  }
  throw FormatError("the response has no status");
}

std::string_view TakeLine(std::string_view& text) {
  const auto [line, rest] = SplitOnce(text, "\n");
  text = rest;
  return TrimEnd(line, "\r");
}

/// What does not even start with a size has no body; a size that breaks later would cut the body short, and is an
/// error.
Bytes ParseChunckData(std::string_view chunks) {
  Bytes body;
  while (!chunks.empty()) {
    const std::string_view digits = Trim(SplitOnce(TakeLine(chunks), ";").first);
    const bool isHex = IsMadeOf(digits, kHexDigits);
    if (!isHex && body.empty()) break;
    const auto size = isHex ? ParseInt(digits, 16) : std::nullopt;
    if (!size) throw FormatError("CSimpleHttp ParseResponseHeader:a chunk size is broken");
    if (*size == 0) break;
    Append(body, ByteReader(AsBytes(chunks)).Take(*size));
    chunks.remove_prefix(*size);
    if (!TakeLine(chunks).empty()) throw FormatError("CSimpleHttp ParseResponseHeader:a chunk is longer than its size");
  }
  return body;
}

}  // namespace

std::string WithoutQuery(std::string_view address) { return std::string(SplitOnce(address, "?").first); }

std::optional<HttpAddress> HttpAddress::Parse(std::string_view address) {
  const auto [scheme, rest] = SplitOnce(SplitOnce(Trim(address), "#").first, "://");
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
  auto [host, port] = SplitOnce(authority, ":");
  if (authority.starts_with('[')) {
    std::tie(host, port) = SplitOnce(authority.substr(1), "]");
    port = TrimStart(port, ":");
  }

  HttpAddress parsed{ToLower(scheme), ToLower(host), 0, RequestTarget(rest.substr(authority.size()))};
  const bool secure = parsed.scheme == "https";
  const auto number = ParseInt<uint16_t>(!port.empty() ? port : secure ? "443" : "80");
  if ((!secure && parsed.scheme != "http") || !IsMadeOf(parsed.host, kHostCharacters) || !number) return std::nullopt;
  parsed.port = *number;
  return parsed;
}

std::string HttpAddress::HostOf(std::string_view address) { return Parse(address).value_or(HttpAddress()).host; }

HttpResponse ParseResponseHeader(std::string_view received) {
  auto [head, rest] = SplitOnce(received, "\r\n\r\n");
  HttpResponse response{StatusOf(TakeLine(head))};
  while (!head.empty()) {
    const auto [name, value] = SplitOnce(TakeLine(head), ":");
    if (!name.empty() && !value.empty()) response.headers[ToLower(Trim(name))] = Trim(value);
  }

  const auto length = response.headers.find("content-length");
  const auto encoding = response.headers.find("transfer-encoding");
  if (length != response.headers.end()) {
    response.body = ToBytes(ByteReader(AsBytes(rest)).Take(RequireNumber<int64_t>(length->second)));
  } else if (encoding != response.headers.end() && EqualsIgnoringCase(encoding->second, "chunked")) {
    response.body = ParseChunckData(rest);
  } else {
    response.body = ToBytes(rest);
    response.headers["content-length"] = std::to_string(rest.size());
  }
  return response;
}

}  // namespace net
