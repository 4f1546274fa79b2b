// Process-wide objects that last exactly as long as the engine, so that every test starts with none.
#pragma once

#include <functional>

namespace engine {

namespace detail {
template <class T>
inline T* g_service = nullptr;
void AtServicesEnd(std::function<void()> end);
}  // namespace detail

/// The one T, made on first use. Use it instead of a static variable. Main thread only.
template <class T>
T& Service() {
  if (!detail::g_service<T>) {
    detail::g_service<T> = new T();
    detail::AtServicesEnd([] {
      delete detail::g_service<T>;
      detail::g_service<T> = nullptr;
    });
  }
  return *detail::g_service<T>;
}

/// The one T, if it has been made.
template <class T>
T* FindService() {
  return detail::g_service<T>;
}

/// Destroys every service, the newest first; so one that a constructor asked for outlives the one that asked.
void EndServices();

}  // namespace engine
