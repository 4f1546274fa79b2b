#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/error.h"

namespace engine {

void detail::ThrowDead(const std::type_info& pointerType) {
  std::string name = ReadableName(pointerType);
  name.pop_back();
  throw DeadObjectError("The {} is missing or has been destroyed", name);
}

std::string ReadableName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

Owner Owner::Nobody() {
  static const auto kEndless = std::make_shared<const detail::Life>();
  Owner nobody(nullptr);
  nobody.m_life = kEndless;
  return nobody;
}

}  // namespace engine
