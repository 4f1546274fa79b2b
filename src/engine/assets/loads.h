// The operations that Catalogs starts. Each runs to its end whether or not it is kept, and none ends inside the call
// that started it. A handle is released by dropping it; Assets::UnloadUnused then frees what nobody else holds.
#pragma once

#include "engine/assets/catalog.h"
#include "engine/io/web_request.h"
#include "engine/scene/scenes.h"
#include "engine/scene/work/routine.h"

namespace engine {

/// Brings the bundles of some locations, and all that those need, onto the device.
class Download : public Operation {
 public:
  /// By bytes; it never falls.
  float Progress() const override;
  /// Of the bundles that were neither packaged nor cached.
  int64_t TotalBytes() const;
  int64_t ReceivedBytes() const;
  /// The files of all the bundles, whether they had to be fetched or not.
  const std::vector<std::string>& Bundles() const { return m_files; }

  static void Describe(Type<Download>& type);

 protected:
  /// Runs once the bundles are there. What it throws is the operation's error.
  virtual Routine Use(std::vector<Location> locations);

 private:
  friend class Catalogs;
  using Locator = std::function<std::vector<Location>()>;

  struct Fetch {
    std::shared_ptr<const BundleEntry> bundle;
    std::shared_ptr<WebRequest> request;  ///< Null once the bundle is cached.
  };

  static Routine Run(std::shared_ptr<Download> self, Locator locate);
  void StartFetches(std::span<const Location> locations);

  std::vector<std::string> m_files;
  std::vector<Fetch> m_fetches;
};

struct LoadedAsset {
  std::string title;  ///< The last step of its name.
  std::shared_ptr<Object> object;
  bool isScene = false;
};

/// Downloads and then decodes.
class AssetLoad : public Download {
 public:
  using Each = std::function<void(const LoadedAsset&)>;

  AssetLoad(const std::type_info& type, Owner owner, Each each)
      : m_type(type), m_owner(std::move(owner)), m_each(std::move(each)) {}

  /// In the catalog's order; empty unless it succeeded.
  const std::vector<LoadedAsset>& Results() const { return m_results; }
  /// The first result, if it is a T.
  template <class T = Object>
  std::shared_ptr<T> Result() const {
    return m_results.empty() ? nullptr : std::dynamic_pointer_cast<T>(m_results.front().object);
  }
  Value ResultValue() const override { return Result().get(); }

 private:
  Routine Use(std::vector<Location> locations) override;

  const std::type_info& m_type;
  Owner m_owner;
  Each m_each;
  std::vector<LoadedAsset> m_results;
};

/// Ends when its scene has taken over or, if that is held back, when the scene is ready to.
class SceneFetch : public Download {
 public:
  explicit SceneFetch(bool activate) : m_activate(activate) {}

  /// The scene takes over at the end of this frame, or as soon as it is there.
  void Activate();

  static void Describe(Type<SceneFetch>& type);

 private:
  Routine Use(std::vector<Location> locations) override;

  bool m_activate;
  std::shared_ptr<SceneLoad> m_load;
};

}  // namespace engine
