#include "content/utilities/encrypt_until.h"

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"

namespace content {

EncryptUntil::Text EncryptUntil::AesEncryptor_Base64(const Text& EncryptStr, std::string_view Key) {
  try {
    if (EncryptStr) return ToBase64(Encrypt(Cipher::Aes, AsBytes(Key), AsBytes(*EncryptStr)));
  } catch (const FormatError&) {
  }
  return std::nullopt;
}

EncryptUntil::Text EncryptUntil::AesDecryptor_Base64(const Text& DecryptStr, std::string_view Key) {
  try {
    if (DecryptStr) return ValidUtf8(AsText(Decrypt(Cipher::Aes, AsBytes(Key), FromBase64(*DecryptStr))));
  } catch (const FormatError&) {
  }
  return std::nullopt;
}

std::string EncryptUntil::SHA1Encrypt(const Text& content) {
  if (!content) throw Error("SHA1加密出错：there is no text");
  return ToUpper(ToHex(Sha1(AsBytes(*content))));
}

std::string EncryptUntil::SHA256Encrypt(const Text& strIN) {
  if (!strIN) throw Error("There is no text to digest");
  return ToHex(Sha256(AsBytes(*strIN)));
}

void EncryptUntil::Describe(Type<EncryptUntil>& type) {
  // A script's strings are bytes already, so SHA1 has no use for an encoding.
  type.Static("AesEncryptor_Base64", &AesEncryptor_Base64)
      .Static("AesDecryptor_Base64", &AesDecryptor_Base64)
      .Static("SHA1Encrypt", &SHA1Encrypt)
      .Static("SHA1", [](Text content, Value /*encode*/) { return SHA1Encrypt(content); }, {nullptr})
      .Static("SHA256Encrypt", &SHA256Encrypt)
      .Static("GetKeyByteArray", &GetKeyByteArray);
}

}  // namespace content
