// The content server: the packer's catalogs and bundles, in the folders where clients look for them.
#pragma once

#include <set>

#include "engine/io/files.h"
#include "standins/server/servers.h"

namespace standins {

struct FileFaults {
  std::string only;       ///< The switches below concern the paths that contain this,
  int after = 0;          ///< and of each such path, the requests after the first so many.
  bool missing = false;   ///< 404.
  bool blank = false;     ///< 200, with nothing but a blank.
  bool failOnce = false;  ///< 500 to the first request for each path.
  bool stall = false;  ///< Half of the file leaves, or `stallAfter` bytes; the rest waits until this is switched off.
  std::optional<size_t> stallAfter;
  bool corrupt = false;  ///< One bit is wrong.
  int bytesPerSecond = 0;
};

/// Serves "/update/<app version>.<resource version>.0.0/<package>/<file>" and "/update/<file>". Every version and
/// package has the same files unless a version is given its own. Any thread may call these. Requests are logged, and
/// `servers.content.Requests()` lists them.
class ContentFiles {
 public:
  explicit ContentFiles(Servers& servers);

  /// For a start record's szResourceUrl and the setting "cdn".
  std::string Address() const { return AddressOn(m_servers); }
  static std::string AddressOn(const Servers& servers);

  /// A folder that the packer wrote. `version` is like "1.2.0.0"; without it, for all that have none of their own.
  void Serve(const Path& packed, const std::string& version = {});
  /// A file that the packer does not write, by its name: a ".ver.txt", the hot-update settings, release notes.
  void Publish(const std::string& name, std::string text);
  void SetFaults(FileFaults faults);

 private:
  HttpReply Answer(const std::string& path);
  std::optional<std::string> Read(const std::string& path) const;
  void Spoil(HttpReply& reply) const;

  Servers& m_servers;
  std::map<std::string, Path> m_versions;
  std::map<std::string, std::string> m_published;
  FileFaults m_faults;
  std::set<std::string> m_failedOnce;
  std::map<std::string, int> m_requested;                                                ///< Since the faults were set.
  std::shared_ptr<std::atomic<bool>> m_stalled = std::make_shared<std::atomic<bool>>();  ///< For answers under way.
};

inline void AddContentFiles(Servers& servers) { servers.Shared<ContentFiles>(); }

}  // namespace standins
