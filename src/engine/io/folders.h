// Where the module keeps its files, and where those that ship with it lie.
#pragma once

#include "engine/io/files.h"

namespace engine {

/// Main thread only. A host that moves a folder does so before anything uses it.
class Folders {
 public:
  /// Survives restarts. By default "billiards" under $XDG_DATA_HOME. Made when asked for.
  static Path Data();
  static void SetData(const Path& folder);
  /// For what can be fetched again. Made when asked for.
  static Path Cache();

  /// Read-only. By default "content" beside the program's folder.
  static Path Packaged();
  static void SetPackaged(const Path& folder);
  /// "jar:file://" + Packaged() + "!/assets": the packaged folder as an address inside an installed app.
  static std::string PackagedAddress();

  /// The file meant by an absolute path, a "file://" address or a "jar:file://...!/assets/..." one. Empty for any other
  /// address, and for one that leaves the packaged folder.
  static std::optional<Path> FileAt(std::string_view address);
};

}  // namespace engine
