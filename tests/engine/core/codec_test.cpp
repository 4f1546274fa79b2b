/*
 * Checks the codecs against fixed answers and round trips: text encodings, digests, block ciphers,
 * signatures and gzip. Malformed input is expected to end in a FormatError, with two exceptions:
 * percent decoding keeps what it cannot read, and a signature check answers false.
 */
#include <gtest/gtest.h>

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/codec/gzip.h"

namespace engine {
namespace {

TEST(Encoding, MatchesKnownTextsAndRefusesMalformedOnes) {
  for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFB\xFF", "Zm9v+/8="}}) {
    EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
    // The decoder has to accept a line break after the text, even when the text is empty.
    EXPECT_EQ(FromBase64(std::string(encoded) + "\r\n"), ToBytes(plain));
  }
  // In turn: missing padding, too much padding, data after the padding, and the letters of the
  // URL-safe alphabet.
  for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zg-_"}) EXPECT_THROW(FromBase64(bad), FormatError) << bad;
  for (const char* bad : {"a", "0g", "-1"}) EXPECT_THROW(FromHex(bad), FormatError) << bad;
  EXPECT_EQ(PercentEncode("a-._~ +/=é"), "a-._~%20%2B%2F%3D%C3%A9");
  // Hex digits count in either case, a plus stays a plus, and an escape that is cut short or not
  // hex is kept as it stands.
  EXPECT_EQ(PercentDecode("%c3%A9+%zz%4"), "é+%zz%4");
}

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(ToHex(HmacSha1(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");

  const struct {
    Cipher cipher;
    const char *key, *block, *enciphered;
  } cases[] = {{Cipher::Des, "133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
               {Cipher::Aes, "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
                "69c4e0d86a7b0430d8cdb78070b4c55a"}};
  for (const auto& [cipher, key, block, enciphered] : cases) {
    // The input fills exactly one block, so padding adds a second one. The first half of the
    // output is therefore the published block, 8 of 16 bytes for DES and 16 of 32 for AES.
    const Bytes padded = Encrypt(cipher, FromHex(key), FromHex(block));
    EXPECT_EQ(ToHex(ByteView(padded).first(padded.size() / 2)), enciphered);
    EXPECT_EQ(ToHex(Decrypt(cipher, FromHex(key), padded)), block);
    // Alone, this block deciphers to text ending in ef or ff, which is no valid padding length.
    EXPECT_THROW(Decrypt(cipher, FromHex(key), FromHex(enciphered)), FormatError);
    EXPECT_THROW(Encrypt(cipher, AsBytes("short"), padded), FormatError);
  }
}

TEST(Crypto, ASignatureHoldsForOneMessageAndOneKey) {
  const Bytes key = SecureRandom(kSigningKeySize);
  const Bytes signature = Sign(key, AsBytes("rack"));
  EXPECT_TRUE(Verify(PublicKeyOf(key), AsBytes("rack"), signature));
  EXPECT_FALSE(Verify(PublicKeyOf(key), AsBytes("rock"), signature));
  EXPECT_FALSE(Verify(PublicKeyOf(SecureRandom(kSigningKeySize)), AsBytes("rack"), signature));
  EXPECT_FALSE(Verify({}, AsBytes("rack"), signature));
}

TEST(Gzip, InflatesWholeStreamsUnderTheLimit) {
  for (const Bytes& plain : {Bytes(), Bytes(16384, 7), SecureRandom(100'000)}) {
    const Bytes packed = Gzip(plain);
    EXPECT_EQ(ToHex(ByteView(packed).first(3)), "1f8b08");
    // The limit is inclusive, so for the empty input a limit of 0 is enough.
    EXPECT_EQ(Gunzip(packed, plain.size()), plain);
    // With no limit in the way, the missing last byte must be what makes this fail.
    EXPECT_THROW(Gunzip(ByteView(packed).first(packed.size() - 1), SIZE_MAX), FormatError);
  }
  EXPECT_THROW(Gunzip(Gzip(Bytes(1'000'000)), 999'999), FormatError);
  EXPECT_THROW(Gunzip(AsBytes("not gzip at all"), 100), FormatError);
}

}  // namespace
}  // namespace engine
