#include "content/packages/res_cache.h"

namespace content {

void ResCache::Describe(Type<ResCache>& type) {
  type.Method("GetOperation", &ResCache::GetOperation)
      .Method("AddOperation", &ResCache::AddOperation)
      .Method("Get", &ResCache::Get)
      .Method("Add", &ResCache::Add)
      .Method("AddList", &ResCache::AddList)
      .Method("GetList", &ResCache::GetList)
      .Method("RemoveOperation", &ResCache::RemoveOperation)
      .Method("IncRefCount", &ResCache::IncRefCount)
      .Method("DecRefCount", &ResCache::DecRefCount)
      .Method("GetRefCount", &ResCache::GetRefCount)
      .Method("ClearUnused", &ResCache::ClearUnused)
      .Method("ReleaseAll", &ResCache::ReleaseAll);
}

bool ConcurrentResCache::RemoveOperation(const std::string& key) {
  const std::lock_guard lock(m_mutex);
  return mOperationDic.erase(key) > 0;
}

void ConcurrentResCache::IncRefCount(const std::string& key) {
  const std::lock_guard lock(m_mutex);
  ++mRefs[key];
}

void ConcurrentResCache::DecRefCount(const std::string& key) {
  const std::lock_guard lock(m_mutex);
  if (--mRefs[key] <= 0) mRefs.erase(key);
}

int32_t ConcurrentResCache::GetRefCount(const std::string& key) {
  int32_t count = 0;
  Find(mRefs, key, count);
  return count;
}

void ConcurrentResCache::ClearUnused() {
  const std::lock_guard lock(m_mutex);
  std::erase_if(mOperationDic, [&](const auto& entry) {
    const auto& [key, handle] = entry;
    return !handle || (handle->IsDone() && !mRefs.contains(key));
  });
  const auto isReleased = [&](const auto& entry) { return !mOperationDic.contains(entry.first); };
  std::erase_if(mAssetDic, isReleased);
  std::erase_if(mAssetList, isReleased);
}

void ConcurrentResCache::ReleaseAll() {
  const std::lock_guard lock(m_mutex);
  mAssetDic.clear();
  mAssetList.clear();
  mOperationDic.clear();
  mRefs.clear();
}

}  // namespace content
