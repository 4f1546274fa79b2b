/*
 * Passes calls on to the shared CatalogSet and BundleStore, and adds web fetches, the filter by
 * type and the start of operations. CheckForUpdates gives ids that Update accepts: the main id is
 * fetched from the server, and any other id is taken as a file path. A load wraps its key lookup
 * in a function that Download::Run calls a frame later, so an unknown key fails the operation and
 * not the call. LoadNow is the exception: it looks up and loads within the call.
 */
#include "engine/assets/catalogs.h"

#include "engine/assets/asset_cache.h"
#include "engine/assets/bundle_store.h"
#include "engine/assets/catalog_set.h"
#include "engine/core/service.h"
#include "engine/core/text/strings.h"

namespace engine {
namespace {

constexpr double kHashTimeout = 10;
constexpr double kCatalogTimeout = 30;

CatalogSet& Set() { return Service<CatalogSet>(); }
BundleStore& Store() { return Service<BundleStore>(); }
bool IsRemote() { return !Store().remoteAddress.empty(); }

// Takes its strings by value, because FetchMain returns this task while it may still be waiting,
// when FetchMain's own local file name is gone.
Task<Bytes> Fetch(std::string file, std::string address, double timeout) {
  const auto request = WebRequest::Get(address, timeout);
  co_await request;
  if (request->Failed()) throw AssetError("Cannot fetch {}: {}", file, request->ErrorText());
  co_return request->Response().body;
}

/// The server's main catalog or, with another extension, a file that goes with it.
Task<Bytes> FetchMain(const std::string& extension, double timeout) {
  // Only the extension changes: a main file "content.json" with ".hash" gives "content.hash".
  const std::string file = Path(Set().MainFile()).replace_extension(extension);
  return Fetch(file, Store().AddressOf(file, false), timeout);
}

Task<bool> HasChanged(std::shared_ptr<const Catalog> catalog) {
  // Any catalog but the main one has its path as its id, so its file is simply read and hashed
  // again.
  if (catalog->Id() != CatalogSet::kMainId) co_return Catalog::HashOf(ReadFile(catalog->Id())) != catalog->Hash();
  if (!IsRemote()) co_return false;
  const Bytes hash = co_await FetchMain(".hash", kHashTimeout);
  // Trimmed so that a line end in the hash file does not count as a change.
  co_return Trim(AsText(hash)) != catalog->Hash();
}

std::vector<Location> Require(const std::string& key, const std::type_info& type) {
  std::vector<Location> locations = Catalogs::Locate(key, type);
  if (locations.empty()) throw AssetError("The key \"{}\" finds nothing", key);
  return locations;
}

std::vector<Location> RequireAll(const std::vector<std::string>& keys) {
  std::vector<Location> locations;
  for (const std::string& key : keys) std::ranges::copy(Require(key, typeid(Object)), std::back_inserter(locations));
  return locations;
}

}  // namespace

void Catalogs::SetRemoteAddress(std::string_view address) { Store().remoteAddress = TrimEnd(Trim(address), "/"); }
void Catalogs::SetRewrite(Rewrite rewrite) { Store().rewrite = std::move(rewrite); }
std::string Catalogs::RemoteAddress() { return Store().remoteAddress; }
std::string Catalogs::MainId() { return std::string(CatalogSet::kMainId); }

Task<> Catalogs::Initialize(MainUpdate update) {
  co_await NextFrame();
  Set().OpenMain(IsRemote(), update == MainUpdate::Whole);
}

Task<std::vector<std::string>> Catalogs::CheckForUpdates() {
  co_await NextFrame();
  std::vector<std::string> ids;
  // Registered returns a copy of the list, so a catalog that is registered while this waits for
  // the server does not disturb the loop.
  for (const auto& catalog : Registered()) {
    if (co_await HasChanged(catalog)) ids.push_back(catalog->Id());
  }
  co_return ids;
}

Task<> Catalogs::Update(std::vector<std::string> ids) {
  co_await NextFrame();
  // One after another: when an id fails, the task ends there, and those before it stay updated.
  // The main id is passed over without an error when no remote address is set.
  for (const std::string& id : ids) {
    if (id != CatalogSet::kMainId) {
      Set().Register(Read(id));
    } else if (IsRemote()) {
      const Bytes file = co_await FetchMain(".json", kCatalogTimeout);
      Set().UpdateMain(file);
    }
  }
}

Task<> Catalogs::UpdateMainFrom(std::string address) {
  // The address comes from the caller and not from the store, so the rewrite is applied here. The
  // false says that this is no bundle.
  if (Store().rewrite) address = Store().rewrite(address, false);
  const Bytes file = co_await Fetch(Set().MainFile(), address, kCatalogTimeout);
  Set().TryMain(file);
}

void Catalogs::EndMainTrial(bool keep) { Set().EndMainTrial(keep); }
bool Catalogs::PutBackMainBefore() { return Set().PutBackMainBefore(); }

Task<> Catalogs::Add(Path file) { return Update({file.string()}); }

std::vector<std::shared_ptr<const Catalog>> Catalogs::Registered() { return Set().Registered(); }
std::shared_ptr<const Catalog> Catalogs::Find(std::string_view id) { return Set().Find(id); }
std::shared_ptr<const Catalog> Catalogs::Read(const Path& file) { return Set().Read(file, ReadFile(file)); }
std::shared_ptr<const Catalog> Catalogs::Read(std::string id, ByteView file) { return Set().Read(std::move(id), file); }

std::vector<Location> Catalogs::Locate(std::string_view key, const std::type_info& type) {
  std::vector<Location> locations = Set().Locate(key);
  // Erasing keeps the order, so the front that Load and LoadNow take is the first location that
  // fits the type, not merely the first that the key finds.
  std::erase_if(locations, [&](const Location& at) { return !Assets::Decodes(at.asset ? at.asset->kind : "", type); });
  return locations;
}

int64_t Catalogs::DownloadSize(const Location& location) {
  return Store().NeedsDownload(*location.bundle) ? location.bundle->size : 0;
}

int64_t Catalogs::DownloadSize(const std::vector<std::string>& keys) {
  int64_t total = 0;
  // BundlesFor gives each bundle once, so shared ones are not counted twice: two assets in one
  // bundle of 500 bytes that needs another of 200 make 700, or 200 if the first is already cached.
  for (const auto& bundle : Set().BundlesFor(RequireAll(keys))) total += DownloadSize(Location{bundle});
  return total;
}

template <class T>
std::shared_ptr<T> Catalogs::Start(std::shared_ptr<T> operation, Download::Locator locate) {
  // The routine holds its own pointer to the operation and has no owner to end it, so dropping the
  // returned handle does not stop the work.
  StartRoutine(Owner::Nobody(), Download::Run(operation, std::move(locate)));
  return operation;
}

std::shared_ptr<Download> Catalogs::DownloadFor(std::vector<std::string> keys) {
  return Start(std::make_shared<Download>(), [keys = std::move(keys)] { return RequireAll(keys); });
}

std::shared_ptr<AssetLoad> Catalogs::Load(std::string key, const std::type_info& type) {
  // The type is captured by reference, which suits a typeid result, since that lives until the
  // program ends. Only the first location is passed on, so bundles that just the other matches
  // need are not fetched.
  return Start(std::make_shared<AssetLoad>(type, nullptr, nullptr),
               [key, &type] { return std::vector{Require(key, type).front()}; });
}

std::shared_ptr<AssetLoad> Catalogs::LoadAll(std::string key, const std::type_info& type, Owner owner,
                                             AssetLoad::Each each) {
  return Start(std::make_shared<AssetLoad>(type, std::move(owner), std::move(each)),
               [key, &type] { return Require(key, type); });
}

std::shared_ptr<AssetLoad> Catalogs::LoadAll(std::vector<Location> locations, const std::type_info& type) {
  return Start(std::make_shared<AssetLoad>(type, nullptr, nullptr), [locations] { return locations; });
}

std::shared_ptr<SceneFetch> Catalogs::LoadScene(std::string key, bool activate) {
  return Start(std::make_shared<SceneFetch>(activate), [key] {
    // A Template that is no scene is passed over, so a label shared by both kinds still finds its
    // scene. A key with no Template at all already throws in Require.
    for (const Location& location : Require(key, typeid(Template))) {
      if (location.asset->kind == "scene") return std::vector{location};
    }
    throw AssetError("\"{}\" is no scene", key);
  });
}

std::shared_ptr<Object> Catalogs::LoadNow(std::string_view key, const std::type_info& type) {
  try {
    const std::vector<Location> locations = Locate(key, type);
    // A key that finds nothing, or whose first match is a whole bundle, gives null without a log
    // entry; an Error thrown on the way is logged.
    if (!locations.empty() && locations.front().asset) return Service<AssetCache>().Load(locations.front(), type);
  } catch (const Error& error) {
    Log::Error(error.what());
  }
  return nullptr;
}

}  // namespace engine
