/*
 * Gives converters their access to the sources and records what they looked at. Read, Exists and
 * List watch a path before using it, which stores its fingerprint, and ConversionCache later
 * compares that with a new one.
 */
#include "packer/converter.h"

#include <algorithm>

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"

namespace packer {
namespace {

std::vector<std::string> NamesIn(const Path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename());
  }
  // The order of a directory iterator is unspecified; unsorted, the same folder could give another
  // fingerprint.
  std::ranges::sort(names);
  return names;
}

}  // namespace

Conversion::Conversion(Path root, std::string file, std::string name)
    : m_root(std::move(root)), m_file(std::move(file)), m_name(std::move(name)) {}

Bytes Conversion::Read(const Path& file) {
  // Watched before reading: if the file changes in between, the older fingerprint is kept and the
  // next run converts again.
  Watch(file);
  return ReadFile(FullPath(file));
}

bool Conversion::Exists(const Path& file) {
  // Through the folder, so that a change to the file's bytes alone does not count.
  Watch(file.parent_path());
  return FileExists(FullPath(file));
}

std::vector<std::string> Conversion::List(const Path& folder, std::string_view extension) {
  Watch(folder);
  std::vector<std::string> files;
  for (const std::string& name : NamesIn(FullPath(folder))) {
    if (name.ends_with(extension)) files.push_back(folder / name);
  }
  return files;
}

PackedAsset& Conversion::Emit(std::string name, std::string kind, Bytes bytes) {
  return m_assets.emplace_back(PackedAsset{std::move(name), std::move(kind), std::move(bytes)});
}

std::string Conversion::Fingerprint(const Path& path) const {
  const Path full = FullPath(path);
  // A file name can't hold a slash, so the names "ab", "c" and "a", "bc" give different digests.
  if (std::filesystem::is_directory(full)) return ToHex(Sha256(AsBytes(Join(NamesIn(full), "/"))));
  const std::optional<Bytes> bytes = TryReadFile(full);
  // An empty file still has a digest, which tells it from a missing one.
  return bytes ? ToHex(Sha256(*bytes)) : "";
}

Converter Verbatim(std::string extension, std::string kind, std::string addressExtension) {
  return {std::move(extension), [kind](Conversion& conversion) { conversion.Emit(kind, conversion.Read()); },
          std::move(addressExtension)};
}

}  // namespace packer
