/*
 * Answers GET requests below one root path, either with texts registered by name or with files
 * read from version folders. The route runs Answer, which counts the request, has Read find the
 * bytes and lets Spoil damage or slow the reply. All maps are touched on the servers' loop alone:
 * the route runs there, and the setters enter it through Call, which is why there are no locks.
 * The stall flag is the exception, because paced replies read it from other threads.
 */
#include "standins/server/content/content_files.h"

#include "engine/core/text/strings.h"

namespace standins {
namespace {

constexpr std::string_view kRoot = "/update/";
constexpr char kFirstRelease[] = "1.1.0.0/Default";

}  // namespace

ContentFiles::ContentFiles(Servers& servers) : m_servers(servers) {
  if (!servers.options.contentFolder.empty()) Serve(servers.options.contentFolder);
  servers.content.Route(std::string(kRoot), [this](const HttpRequest& request) {
    HttpReply reply = request.method == "GET" ? Answer(request.path.substr(kRoot.size())) : HttpReply{"", 405};
    Log::Info("{} {:?}: {}", request.method, request.path, reply.status);
    return reply;
  });
}

std::string ContentFiles::AddressOn(const Servers& servers) { return servers.content.Url(kRoot) + kFirstRelease; }

void ContentFiles::Serve(const Path& packed, const std::string& version) {
  m_servers.loop.Call([&] { m_versions[version] = packed / "Bundles"; });
}

void ContentFiles::Publish(const std::string& name, std::string text) {
  m_servers.loop.Call([&] { m_published[name] = std::move(text); });
}

void ContentFiles::SetFaults(FileFaults faults) {
  m_servers.loop.Call([&] {
    m_faults = std::move(faults);
    // Forgetting both records starts the counts over, so setting the same faults again makes each
    // path fail once more.
    m_failedOnce.clear();
    m_requested.clear();
    *m_stalled = m_faults.stall;
  });
}

HttpReply ContentFiles::Answer(const std::string& path) {
  // The count goes up just for paths that contain the text. With `after` at 2, requests one and
  // two are answered normally and the third is faulty.
  const bool faulty = Contains(path, m_faults.only) && ++m_requested[path] > m_faults.after;
  std::optional<std::string> file = Read(path);
  if (!file || (faulty && m_faults.missing)) return {"", 404};
  if (faulty && m_faults.failOnce && m_failedOnce.insert(path).second) return {"", 500};

  HttpReply reply{std::move(*file), 200, "application/octet-stream"};
  if (faulty) Spoil(reply);
  return reply;
}

std::optional<std::string> ContentFiles::Read(const std::string& path) const {
  const auto [version, inVersion] = SplitOnce(path, "/");
  const std::string name(inVersion.empty() ? version : SplitOnce(inVersion, "/").second);
  // Published texts come first, so they hide a packed file of the same name under every version.
  if (const auto published = m_published.find(name); published != m_published.end()) return published->second;
  if (!version.ends_with(".0.0") || !IsSafeRelativePath(name)) return std::nullopt;

  auto folder = m_versions.find(std::string(version));
  if (folder == m_versions.end()) folder = m_versions.find("");
  const auto bytes = folder == m_versions.end() ? std::nullopt : TryReadFile(folder->second / name);
  return bytes ? std::optional(std::string(AsText(*bytes))) : std::nullopt;
}

void ContentFiles::Spoil(HttpReply& reply) const {
  if (m_faults.blank) reply.body = " ";
  // This follows the blank, so with both switches on the single space becomes "!".
  if (m_faults.corrupt && !reply.body.empty()) reply.body[reply.body.size() / 2] ^= 1;
  if (m_faults.stall) {
    // A body of 100 bytes stops at 50; a `stallAfter` of 200 is cut to 100, which keeps the pace
    // within the body.
    const size_t size = reply.body.size(), stallAt = std::min(size, m_faults.stallAfter.value_or(size / 2));
    // The reply outlives this call, so it shares ownership of the flag. Once the flag drops, the
    // pace allows the whole size and the rest leaves.
    reply.pace = [stalled = m_stalled, size, stallAt](double) { return *stalled ? stallAt : size; };
  } else if (m_faults.bytesPerSecond > 0) {
    // The pace is read as an unsigned size, so a negative count, as after a clock set back, has to
    // become 0 first.
    reply.pace = [rate = m_faults.bytesPerSecond](double seconds) { return std::max(0, ToInt(seconds * rate)); };
  }
}

}  // namespace standins
