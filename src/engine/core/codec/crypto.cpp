/*
 * Wraps OpenSSL's digests, HMACs, ECB ciphers, random source and Ed25519 in functions that take
 * views and return fresh buffers. The digest, HMAC and cipher functions choose an algorithm and
 * leave the work to one helper per family. Check turns a failed library call into a FormatError,
 * while Verify answers false instead. OpenSSL objects sit in owning pointers, so an exception on
 * the way still frees them.
 */
#include "engine/core/codec/crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

template <class T>
using Held = std::unique_ptr<T, void (*)(T*)>;

constexpr size_t kSignatureSize = 64;

/// The library's error queue is emptied so that a later TLS call on this thread does not trip over it.
void Check(bool succeeded, const char* problem) {
  if (succeeded) return;
  ERR_clear_error();
  throw FormatError(problem);
}

Bytes Digest(const EVP_MD* kind, ByteView bytes) {
  Bytes digest(EVP_MD_get_size(kind));
  Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr) == 1, "A digest failed");
  return digest;
}

Bytes Hmac(const EVP_MD* kind, ByteView key, ByteView bytes) {
  Bytes digest(EVP_MD_get_size(kind));
  // An empty view may hold a null pointer, which OpenSSL can take to mean that no key was given.
  // An empty key therefore goes in as a real address with length 0.
  const void* keyData = key.empty() ? "" : static_cast<const void*>(key.data());
  Check(HMAC(kind, keyData, static_cast<int>(key.size()), bytes.data(), bytes.size(), digest.data(), nullptr),
        "A keyed digest failed");
  return digest;
}

const EVP_CIPHER* Choose(Cipher cipher, size_t keySize) {
  if (cipher == Cipher::Des && keySize == 8) return EVP_des_ede3_ecb();
  if (cipher == Cipher::Aes && keySize == 16) return EVP_aes_128_ecb();
  if (cipher == Cipher::Aes && keySize == 24) return EVP_aes_192_ecb();
  if (cipher == Cipher::Aes && keySize == 32) return EVP_aes_256_ecb();
  throw FormatError("The cipher takes no key of {} bytes", keySize);
}

Bytes RunCipher(Cipher cipher, ByteView key, ByteView input, bool encrypt) {
  const EVP_CIPHER* kind = Choose(cipher, key.size());
  // Single DES is triple DES with one key three times, which needs no legacy provider.
  Bytes fullKey;
  // An 8-byte DES key becomes the 24 bytes that EDE3 reads. Its encrypt, decrypt and encrypt
  // passes then share one key, and the first two cancel out.
  for (int i = 0; i < (cipher == Cipher::Des ? 3 : 1); ++i) Append(fullKey, key);

  const Held<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds at least one byte and at most a whole block, so the output can outgrow the input.
  Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
  int body = 0, tail = 0;
  // The size test must come first: OpenSSL counts in int, and the test keeps the cast of the
  // input's size below from overflowing.
  Check(output.size() < INT_MAX && EVP_CipherInit_ex(context.get(), kind, nullptr, fullKey.data(), nullptr, encrypt) &&
            EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
            EVP_CipherFinal_ex(context.get(), output.data() + body, &tail),
        "The cipher's input has the wrong length or padding");
  // Encrypting 20 bytes with AES gives a body of 16 and a tail of 16. Decrypting those 32 gives 16
  // and then 4, because the last block is held back until its padding has been checked.
  output.resize(body + tail);
  return output;
}

Held<EVP_PKEY> PrivateKey(ByteView bytes) {
  Held<EVP_PKEY> key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes.data(), bytes.size()),
                     EVP_PKEY_free);
  Check(bytes.size() == kSigningKeySize && key, "A signing key has 32 bytes");
  return key;
}

}  // namespace

Bytes Md5(ByteView bytes) { return Digest(EVP_md5(), bytes); }
Bytes Sha1(ByteView bytes) { return Digest(EVP_sha1(), bytes); }
Bytes Sha256(ByteView bytes) { return Digest(EVP_sha256(), bytes); }
Bytes HmacSha1(ByteView key, ByteView bytes) { return Hmac(EVP_sha1(), key, bytes); }
Bytes HmacSha256(ByteView key, ByteView bytes) { return Hmac(EVP_sha256(), key, bytes); }

bool SecretsEqual(ByteView a, ByteView b) {
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
  // sides.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes SecureRandom(size_t count) {
  Bytes bytes(count);
  Check(RAND_bytes_ex(nullptr, bytes.data(), count, 0) == 1, "The system gives no random bytes");
  return bytes;
}

Bytes Encrypt(Cipher cipher, ByteView key, ByteView plain) { return RunCipher(cipher, key, plain, true); }
Bytes Decrypt(Cipher cipher, ByteView key, ByteView enciphered) { return RunCipher(cipher, key, enciphered, false); }

Bytes PublicKeyOf(ByteView privateKey) {
  Bytes key(kSigningKeySize);
  size_t size = key.size();
  // The temporary key lives until the end of this whole expression, so the raw pointer stays valid
  // during the call.
  Check(EVP_PKEY_get_raw_public_key(PrivateKey(privateKey).get(), key.data(), &size) == 1, "No public key");
  return key;
}

Bytes Sign(ByteView privateKey, ByteView message) {
  const Held<EVP_PKEY> key = PrivateKey(privateKey);
  const Held<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  Bytes signature(kSignatureSize);
  size_t size = signature.size();
  // No digest is named because Ed25519 does its own hashing. It also needs the whole message in
  // one call, hence no update step.
  Check(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
            EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) == 1,
        "Signing failed");
  return signature;
}

bool Verify(ByteView publicKey, ByteView message, ByteView signature) {
  if (publicKey.size() != kSigningKeySize || signature.size() != kSignatureSize) return false;
  const Held<EVP_PKEY> key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()),
                           EVP_PKEY_free);
  const Held<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  const bool valid =
      key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
      EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
  // This path bypasses Check, so the errors that a rejected signature leaves in the queue are
  // cleared here.
  ERR_clear_error();
  return valid;
}

}  // namespace engine
