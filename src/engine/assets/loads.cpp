/*
 * Runs downloads and the loads built on them through one routine, Download::Run. It waits a frame,
 * finds the locations, sends the requests for all bundles that are lacking, stores each as it
 * arrives, and then calls the virtual Use, where AssetLoad decodes and SceneFetch loads its scene.
 * An exception at any of these steps becomes the operation's error. The fetch list also serves as
 * the record from which progress is counted.
 */
#include "engine/assets/loads.h"

#include "engine/assets/asset_cache.h"
#include "engine/assets/bundle_store.h"
#include "engine/assets/catalog_set.h"
#include "engine/core/service.h"

namespace engine {
namespace {

/// Operations that want one bundle at the same time share its request.
std::shared_ptr<WebRequest> RequestFor(const BundleEntry& bundle) {
  // The map holds weak pointers, so a request lives only as long as some operation uses it. Its
  // key is the content's hash, so entries of two catalogs with the same content share one request.
  struct Requests : std::map<std::string, std::weak_ptr<WebRequest>> {};
  std::weak_ptr<WebRequest>& known = Service<Requests>()[bundle.sha256];
  std::shared_ptr<WebRequest> request = known.lock();
  if (!request || request->Failed()) known = request = WebRequest::Send(Service<BundleStore>().QueryFor(bundle));
  return request;
}

}  // namespace

Routine Download::Run(std::shared_ptr<Download> self, Locator locate) {
  co_await NextFrame();
  std::exception_ptr error;
  try {
    std::vector<Location> locations = locate();
    self->StartFetches(locations);
    for (Fetch& fetch : self->m_fetches) {
      co_await fetch.request;
      BundleStore& store = Service<BundleStore>();
      // Another operation that shares the request may have stored the bundle already.
      if (!store.IsOpen(*fetch.bundle)) store.Accept(*fetch.bundle, fetch.request->Response());
      fetch.request = nullptr;
    }
    co_await self->Use(std::move(locations));
  } catch (...) {
    error = std::current_exception();
    // So that another try asks the server again, even while this handle is kept.
    std::erase_if(self->m_fetches, [](const Fetch& fetch) { return fetch.request != nullptr; });
  }
  self->Finish(error);
}

void Download::StartFetches(std::span<const Location> locations) {
  // The whole list is worked out before the first request is sent, so a bundle that no catalog has
  // fails the operation with nothing fetched.
  for (const auto& bundle : Service<CatalogSet>().BundlesFor(locations)) {
    m_files.push_back(bundle->file);
    if (Service<BundleStore>().NeedsDownload(*bundle)) m_fetches.push_back({bundle, RequestFor(*bundle)});
  }
}

Routine Download::Use(std::vector<Location>) { co_return; }

float Download::Progress() const {
  if (IsDone()) return 1;
  return TotalBytes() > 0 ? static_cast<float>(ReceivedBytes()) / TotalBytes() : 0;
}

int64_t Download::TotalBytes() const {
  int64_t total = 0;
  for (const Fetch& fetch : m_fetches) total += fetch.bundle->size;
  return total;
}

int64_t Download::ReceivedBytes() const {
  int64_t total = 0;
  for (const auto& [bundle, request] : m_fetches) {
    // A null request means stored, and counts in full. With bundles of 300 and 100 bytes, the
    // first stored and 40 bytes of the second received, this gives 340, and Progress 0.85. The cap
    // keeps a longer response from passing the total.
    total += request ? std::min(request->ReceivedBytes(), bundle->size) : bundle->size;
  }
  return total;
}

void Download::Describe(Type<Download>& type) {
  type.Base<Operation>()
      .Property("totalBytes", &Download::TotalBytes)
      .Property("receivedBytes", &Download::ReceivedBytes);
}

Routine AssetLoad::Use(std::vector<Location> locations) {
  std::vector<LoadedAsset> results;
  for (const Location& location : locations) {
    if (!location.asset) continue;
    results.push_back(
        {location.asset->Title(), Service<AssetCache>().Load(location, m_type), location.asset->kind == "scene"});
    // The owner is checked for each asset, as it can go while the load runs; decoding then
    // continues without calls. The reference passed is good only during the call, because the
    // vector may grow.
    if (m_each && m_owner.IsAlive()) Guarded("an asset callback", [&] { m_each(results.back()); });
  }
  // Set only at the end, so a failure on a later asset leaves Results empty even though earlier
  // callbacks have run.
  m_results = std::move(results);
  co_return;
}

Routine SceneFetch::Use(std::vector<Location> locations) {
  const auto scene = Service<AssetCache>().Load(locations.front(), typeid(Template));
  m_load = Scenes::Load(std::dynamic_pointer_cast<Template>(scene), m_activate);
  if (m_activate) co_await m_load;
  if (m_load->Failed()) std::rethrow_exception(m_load->GetError());
}

void SceneFetch::Activate() {
  // Before the load exists, only the flag is set, and Use hands it to Scenes::Load; afterwards the
  // load itself must be told.
  m_activate = true;
  if (m_load) m_load->Activate();
}

void SceneFetch::Describe(Type<SceneFetch>& type) { type.Base<Download>().Method("Activate", &SceneFetch::Activate); }

}  // namespace engine
