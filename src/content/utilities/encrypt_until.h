// AES and SHA over texts, for scripts. The caller supplies every key.
#pragma once

#include "content/prelude.h"

namespace content {

struct EncryptUntil {
  using Text = std::optional<std::string>;

  /// ECB with PKCS#7 padding; the key has 16, 24 or 32 bytes. Any failure gives nothing.
  static Text AesEncryptor_Base64(const Text& EncryptStr, std::string_view Key);
  static Text AesDecryptor_Base64(const Text& DecryptStr, std::string_view Key);
  /// Upper-case digits. The digests throw when there is no text.
  static std::string SHA1Encrypt(const Text& content);
  /// Lower-case digits.
  static std::string SHA256Encrypt(const Text& strIN);
  static Bytes GetKeyByteArray(std::string_view strKey) { return ToBytes(strKey); }

  static void Describe(Type<EncryptUntil>& type);
};

}  // namespace content
