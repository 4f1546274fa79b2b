/*
 * Keeps one map from key to transport handle, shared by the whole process, which registration,
 * locking and the header's SendMsg go through. A lookup gives a copy of the handle, so a transport
 * made from a shared_ptr stays alive for the caller even if its entry is replaced meanwhile.
 */
#include "net/transport/dispatcher_util.h"

#include <map>

namespace net {
namespace {

struct Registry {
  std::map<std::string, DispatcherRef> m_dicDispatcher;
  std::string m_strDefaultDispatcherKey;
};

}  // namespace

void DispatcherUtil::RegisterDispatcher(const std::string& key, DispatcherRef dispatcher) {
  Service<Registry>().m_dicDispatcher[key] = std::move(dispatcher);
}

void DispatcherUtil::RegisterDefaultDispatcher(const std::string& key, DispatcherRef dispatcher) {
  Service<Registry>().m_strDefaultDispatcherKey = key;
  RegisterDispatcher(key, std::move(dispatcher));
}

DispatcherRef DispatcherUtil::GetDispatcher(const std::string& key) {
  const auto& dispatchers = Service<Registry>().m_dicDispatcher;
  const auto found = dispatchers.find(key);
  return found == dispatchers.end() ? DispatcherRef() : found->second;
}

const std::string& DispatcherUtil::DefaultKey() { return Service<Registry>().m_strDefaultDispatcherKey; }

void DispatcherUtil::LockMsg(const std::string& key) {
  if (const auto dispatcher = GetDispatcher(key)) dispatcher->LockMsg();
}

void DispatcherUtil::UnLockMsg(const std::string& key) {
  if (const auto dispatcher = GetDispatcher(key)) dispatcher->UnlockMsg();
}

void DispatcherUtil::DestoryAllDispatcher() {
  auto& dispatchers = Service<Registry>().m_dicDispatcher;
  for (const auto& [key, dispatcher] : dispatchers) {
    // A handle tests false once the scene has destroyed its transport; such an entry is skipped,
    // as dereferencing it would throw. Close runs while the map is iterated, so it must not remove
    // entries.
    if (dispatcher) dispatcher->Close();
  }
  dispatchers.clear();
}

}  // namespace net
