// How a source file becomes assets: one converter for each extension.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/io/files.h"

namespace packer {

using namespace engine;

/// One asset's use of another. It must exist, and its bundle is fetched along with the user's.
struct Reference {
  std::string name;
  std::string kind;   ///< Empty when any will do.
  std::string place;  ///< Where in the source, for the message.
};

struct PackedAsset {
  std::string name;
  std::string kind;  ///< Picks the decoder; see Assets::AddDecoder.
  Bytes bytes;
  std::vector<Reference> references;
};

/// One run of a converter. It runs again only when something that it looked at through this class has changed.
class Conversion {
 public:
  Conversion(Path root, std::string file, std::string name);

  /// "kit/button_green.svg". Paths here are relative to the assets folder, unless they are absolute.
  const std::string& File() const { return m_file; }
  /// "kit/button_green"
  const std::string& Name() const { return m_name; }
  /// "kit"
  Path Folder() const { return Path(m_file).parent_path(); }
  /// For a tool that opens the file itself. Call Read too, so that changes are noticed.
  Path FullPath(const Path& file) const { return m_root / file; }

  Bytes Read() { return Read(m_file); }
  std::string ReadText() { return std::string(AsText(Read())); }
  Bytes Read(const Path& file);
  bool Exists(const Path& file);
  /// The files directly in a folder whose names end so, sorted, as paths that Read takes.
  std::vector<std::string> List(const Path& folder, std::string_view extension);

  /// A conversion emits any number of assets, also under other names than its own; they all go into the bundle of its
  /// source. The result is good until the next call.
  PackedAsset& Emit(std::string kind, Bytes bytes) { return Emit(m_name, std::move(kind), std::move(bytes)); }
  PackedAsset& Emit(std::string name, std::string kind, Bytes bytes);

 private:
  friend class ConversionCache;

  /// A digest of a file's bytes, or of a folder's list of names; empty when there is nothing at the path.
  std::string Fingerprint(const Path& path) const;
  void Watch(const Path& path) { m_inputs[path.string()] = Fingerprint(path); }

  Path m_root;
  std::string m_file, m_name;
  std::map<std::string, std::string> m_inputs;  ///< Fingerprints by path.
  std::vector<PackedAsset> m_assets;
};

struct Converter {
  std::string extension;  ///< ".svg", ".clip.json". The longest that fits a file wins, and is cut off its name.
  /// Runs on several threads at once. It throws to fail; the packer puts the file's name before the message.
  std::function<void(Conversion&)> convert;
  std::string addressExtension;  ///< What the asset's address ends in, when that is not `extension`.
};

/// Packs the file as it is.
Converter Verbatim(std::string extension, std::string kind, std::string addressExtension = {});

/// Every converter there is.
std::vector<Converter> Converters();

}  // namespace packer
