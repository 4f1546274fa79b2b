// Objects that are kept by class and key until the scene ends.
#pragma once

#include "framework/common/singleton.h"

namespace framework {

class CacheManage : public Component {
 public:
  static Ref<CacheManage> GetInstance() { return RegisteredOrMade<CacheManage>("CacheManage", Lasts::OneScene); }

  /// An empty key stores nothing.
  template <class T>
  void AddCache(const std::string& strKey, std::shared_ptr<T> obj) {
    if (!strKey.empty()) m_dicAllCache[ReadableName(typeid(T))][strKey] = std::move(obj);
  }

  /// Null unless it was stored as exactly a T.
  template <class T>
  std::shared_ptr<T> GetCache(const std::string& strKey) {
    const std::string groupName = ReadableName(typeid(T));
    const Group& group = m_dicAllCache[groupName];
    const auto found = group.find(strKey);
    if (found == group.end()) return nullptr;
    Log::Info("{0} use cache [{1}][{2}]", "CacheManage.GetCache", groupName, strKey);
    return std::static_pointer_cast<T>(found->second);
  }

 private:
  using Group = std::map<std::string, std::shared_ptr<void>>;

  std::map<std::string, Group> m_dicAllCache;
};

}  // namespace framework
