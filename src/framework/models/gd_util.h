// The table, the own player and the parameters of each scene.
#pragma once

#include "framework/models/factory_global_params.h"
#include "framework/models/factory_table_item.h"

namespace framework {

/// One model for each scene name. It outlives its scene, so that the next one can copy from it.
template <class Model>
class ModelsByScene : public std::map<std::string, std::shared_ptr<Model>> {
 public:
  /// Null when that scene has none.
  std::shared_ptr<Model> Find(const std::string& sceneName) const {
    const auto found = this->find(sceneName);
    return found == this->end() ? nullptr : found->second;
  }
  /// Throws Error when the active scene has none.
  std::shared_ptr<Model> Active() const {
    if (auto model = Find(Scenes::ActiveName())) return model;
    throw Error("The scene \"{}\" has no {}", Scenes::ActiveName(), ReadableName(typeid(Model)));
  }
};

class GdUtil {
 public:
  /// Makes the active scene's models, which copy from those of the scene that did so last.
  template <class TPlayer, class TTable, class TGlobalParams>
  static void Init() {
    auto table = Create<TTable>();
    auto params = Create<TGlobalParams>();
    auto player = Create<TPlayer>();
    Store(std::move(table), std::move(params), std::move(player));
  }

  // The active scene's. All six throw Error before its Init; the typed ones give null for a model that is no T.
  static FactoryTableItem& TableItem() { return *AllTableItemDictionary().Active(); }
  static FactoryPlayerNode& Player() { return *AllPlayers().Active(); }
  static FactoryGlobalParams& GlobalParams() { return *AllGlobalParamsDictionary().Active(); }
  template <class T>
  static std::shared_ptr<T> GetTableItem() {
    return std::dynamic_pointer_cast<T>(AllTableItemDictionary().Active());
  }
  template <class T>
  static std::shared_ptr<T> GetPlayer() {
    return std::dynamic_pointer_cast<T>(AllPlayers().Active());
  }
  template <class T>
  static std::shared_ptr<T> GetGlobalParams() {
    return std::dynamic_pointer_cast<T>(AllGlobalParamsDictionary().Active());
  }

  static void SetPlayer(std::shared_ptr<FactoryPlayerNode> player);
  /// Another scene's player, or null.
  template <class T = FactoryPlayerNode>
  static std::shared_ptr<T> GetPlay(const std::string& sceneName) {
    return std::dynamic_pointer_cast<T>(AllPlayers().Find(sceneName));
  }

  static const ModelsByScene<FactoryTableItem>& AllTableItemDictionary() { return Self().TableItemDictionary; }
  static const ModelsByScene<FactoryGlobalParams>& AllGlobalParamsDictionary() { return Self().GlobalParamsDictionary; }
  static const ModelsByScene<FactoryPlayerNode>& AllPlayers() { return Self().PlayerNodeDictionary; }

  static void Describe(Type<GdUtil>& type);

 private:
  static GdUtil& Self() { return Service<GdUtil>(); }

  template <class Model>
  static std::shared_ptr<Model> Create() {
    auto model = std::make_shared<Model>();
    if constexpr (std::derived_from<Model, ISyncData>) static_cast<ISyncData&>(*model).SyncData(Self()._lastSceneName);
    return model;
  }
  static void Store(std::shared_ptr<FactoryTableItem> table, std::shared_ptr<FactoryGlobalParams> params,
                    std::shared_ptr<FactoryPlayerNode> player);

  ModelsByScene<FactoryTableItem> TableItemDictionary;
  ModelsByScene<FactoryGlobalParams> GlobalParamsDictionary;
  ModelsByScene<FactoryPlayerNode> PlayerNodeDictionary;
  std::string _lastSceneName;
};

}  // namespace framework
