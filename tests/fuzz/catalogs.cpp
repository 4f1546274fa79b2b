// Content from the server: a catalog, checked against its signature and then read, and a bundle, a zip file.
#include "engine/assets/bundle_archive.h"
#include "engine/assets/catalog.h"
#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"
#include "engine/io/files.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

namespace {

const Bytes kPrivateKey(kSigningKeySize, 7);
const Bytes kPublicKey = PublicKeyOf(kPrivateKey);

/// The first line as the packer writes it, signing the other lines with the key that the reader trusts.
std::string Signed(std::string_view body) {
  return fmt::format("{{\"signature\": \"{}\",\n{}", ToHex(Sign(kPrivateKey, AsBytes(body))), body);
}

void ReadCatalog(std::string_view file) {
  const auto catalog = Catalog::Read("fuzz", AsBytes(file), kPublicKey);
  for (const auto& bundle : catalog->Bundles()) FUZZ_CHECK(IsSafeRelativePath(bundle->file));
  for (const std::string& key : catalog->Keys()) FUZZ_CHECK(!catalog->Locate(key).empty());
}

/// The first line names an entry.
void ReadBundle(ByteView input) {
  const auto [name, zip] = SplitOnce(AsText(input), "\n");
  BundleArchive archive(ToBytes(zip));
  archive.Read(std::string(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const ByteView input = fuzz::View(data + 1, size - 1);
  fuzz::Refused([&] {
    switch (data[0] % 3) {
      case 0:
        return ReadCatalog(AsText(input));
      case 1:
        return ReadCatalog(Signed(AsText(input)));
      default:
        return ReadBundle(input);
    }
  });
  return 0;
}
