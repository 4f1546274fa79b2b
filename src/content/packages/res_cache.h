// What a package has loaded, by key, and how many scene objects were made from it.
#pragma once

#include <mutex>
#include <unordered_map>

#include "content/prelude.h"

namespace content {

using Asset = std::shared_ptr<Object>;
using AssetList = std::vector<Asset>;
/// Dropping it releases the load.
using LoadHandle = std::shared_ptr<Operation>;

/// The lookups say whether the key is there. Nothing replaces an entry: the additions say whether they added.
class ResCache : public Object {
 public:
  virtual bool GetOperation(const std::string& key, LoadHandle& handle) = 0;
  virtual bool AddOperation(const std::string& key, LoadHandle handle) = 0;
  virtual bool Get(const std::string& key, Asset& asset) = 0;
  virtual bool Add(const std::string& key, Asset asset) = 0;
  virtual bool AddList(const std::string& key, AssetList list) = 0;
  virtual bool GetList(const std::string& key, AssetList& list) = 0;
  virtual bool RemoveOperation(const std::string& key) = 0;
  virtual void IncRefCount(const std::string& /*key*/) {}
  virtual void DecRefCount(const std::string& /*key*/) {}
  virtual int32_t GetRefCount(const std::string& /*key*/) { return 0; }
  /// Keeps only what is still loading or is referred to.
  virtual void ClearUnused() = 0;
  /// Forgets the counts too.
  virtual void ReleaseAll() = 0;

  static void Describe(Type<ResCache>& type);
};

/// Any thread may look up and add; what removes entries belongs to the main thread.
class ConcurrentResCache : public ResCache {
 public:
  bool GetOperation(const std::string& key, LoadHandle& handle) override { return Find(mOperationDic, key, handle); }
  bool AddOperation(const std::string& key, LoadHandle handle) override { return Insert(mOperationDic, key, handle); }
  bool Get(const std::string& key, Asset& asset) override { return Find(mAssetDic, key, asset); }
  bool Add(const std::string& key, Asset asset) override { return Insert(mAssetDic, key, asset); }
  bool AddList(const std::string& key, AssetList list) override { return Insert(mAssetList, key, list); }
  bool GetList(const std::string& key, AssetList& list) override { return Find(mAssetList, key, list); }
  bool RemoveOperation(const std::string& key) override;
  void IncRefCount(const std::string& key) override;
  void DecRefCount(const std::string& key) override;
  int32_t GetRefCount(const std::string& key) override;
  void ClearUnused() override;
  void ReleaseAll() override;

 private:
  template <class T>
  using ByKey = std::unordered_map<std::string, T>;

  template <class T>
  bool Find(const ByKey<T>& entries, const std::string& key, T& value) {
    const std::lock_guard lock(m_mutex);
    const auto found = entries.find(key);
    value = found == entries.end() ? T() : found->second;
    return found != entries.end();
  }
  template <class T>
  bool Insert(ByKey<T>& entries, const std::string& key, const T& value) {
    const std::lock_guard lock(m_mutex);
    return entries.try_emplace(key, value).second;
  }

  std::mutex m_mutex;
  ByKey<Asset> mAssetDic;
  ByKey<AssetList> mAssetList;
  ByKey<LoadHandle> mOperationDic;
  ByKey<int32_t> mRefs;  ///< Only counts above 0.
};

/// Keeps nothing.
class EmptyResCache : public ResCache {
 public:
  bool GetOperation(const std::string&, LoadHandle& handle) override { return Miss(handle); }
  bool AddOperation(const std::string&, LoadHandle) override { return false; }
  bool Get(const std::string&, Asset& asset) override { return Miss(asset); }
  bool Add(const std::string&, Asset) override { return false; }
  bool AddList(const std::string&, AssetList) override { return false; }
  bool GetList(const std::string&, AssetList& list) override { return Miss(list); }
  bool RemoveOperation(const std::string&) override { return false; }
  void ClearUnused() override {}
  void ReleaseAll() override {}

 private:
  static bool Miss(auto& value) {
    value = {};
    return false;
  }
};

}  // namespace content
