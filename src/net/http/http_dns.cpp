#include "net/http/http_dns.h"

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/io/deployment.h"
#include "engine/io/web_request.h"
#include "net/http/settings.h"
#include "net/util/tools.h"

namespace net {
namespace {

// In characters.
constexpr size_t kShortestReply = 8;
constexpr size_t kShortestCipherText = 10;
constexpr size_t kShortestAddress = 9;

bool IsAnswer(const WebResponse& response) {
  return response.Succeeded() && UnitCount(response.Text()) >= kShortestReply;
}

std::vector<std::string> AddressesIn(const std::string& text) {
  std::vector<std::string> addresses;
  for (const std::string& piece : Split(text, ";")) {
    if (UnitCount(piece) < kShortestAddress) continue;
    Log::Info("dplus:{} add:{}", text, piece);
    addresses.push_back(piece);
  }
  return addresses;
}

}  // namespace

std::string DesEcbPKCS7Encrypt(std::string_view key, std::string_view text) {
  try {
    return ToHex(Encrypt(Cipher::Des, AsBytes(key), AsBytes(text)));
  } catch (const Error& error) {
    Log::Error("DesEcbPKCS7Encrypt {} {}", text, error.what());
    return {};
  }
}

std::string DesEcbPKCS7Decrypt(std::string_view text, std::string_view key) {
  if (text.size() < kShortestCipherText) return {};
  return ValidUtf8(AsText(Decrypt(Cipher::Des, AsBytes(key), HexUtil::HexString2Bytes(text))));
}

Routine LookUpHost(std::string host, std::function<void(const std::vector<std::string>&)> answered) {
  const std::string endpoint = Deployment::Get(settings::kResolverEndpoint);
  if (endpoint.empty()) co_return;
  const std::string key = Deployment::Get(settings::kResolverKey);
  const std::string name = DesEcbPKCS7Encrypt(key, host);
  if (name.empty()) co_return;

  const auto enciphered =
      WebRequest::Get(endpoint + "/d?dn=" + name + "&id=" + Deployment::Get(settings::kResolverAccount));
  co_await enciphered;
  if (!IsAnswer(enciphered->Response())) {
    const auto plain = WebRequest::Get(endpoint + "/d?dn=" + host + ".");
    co_await plain;
    if (IsAnswer(plain->Response())) answered(AddressesIn(plain->Response().Text()));
    co_return;
  }
  try {
    answered(AddressesIn(DesEcbPKCS7Decrypt(enciphered->Response().Text(), key)));
  } catch (const FormatError& error) {
    Log::Error("DesEcbPKCS7Decrypt {} {}", host, error.what());
  }
}

}  // namespace net
