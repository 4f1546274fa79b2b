// Digests, block ciphers and signatures. MD5, SHA-1, DES and ECB are here only because peers speak them.
#pragma once

#include "engine/core/bytes.h"

namespace engine {

Bytes Md5(ByteView bytes);
Bytes Sha1(ByteView bytes);
Bytes Sha256(ByteView bytes);
Bytes HmacSha1(ByteView key, ByteView bytes);
Bytes HmacSha256(ByteView key, ByteView bytes);

/// Takes as long wherever the two differ.
bool SecretsEqual(ByteView a, ByteView b);
/// Fit for keys and tokens.
Bytes SecureRandom(size_t count);

/// DES takes a key of 8 bytes; AES one of 16, 24 or 32.
enum class Cipher { Des, Aes };

/// ECB with PKCS#7 padding. Both throw FormatError for a key of the wrong length; Decrypt also for bad padding.
Bytes Encrypt(Cipher cipher, ByteView key, ByteView plain);
Bytes Decrypt(Cipher cipher, ByteView key, ByteView enciphered);

/// Ed25519. Any kSigningKeySize random bytes are a private key.
inline constexpr size_t kSigningKeySize = 32;
Bytes PublicKeyOf(ByteView privateKey);
Bytes Sign(ByteView privateKey, ByteView message);
/// False too for a malformed key or signature.
bool Verify(ByteView publicKey, ByteView message, ByteView signature);

}  // namespace engine
