// Shared things by name, of which the first of each name stays.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace framework {

template <class T>
class NameTable {
 public:
  /// False when the name is taken.
  bool Add(const std::string& name, std::shared_ptr<T> item) { return m_items.emplace(name, std::move(item)).second; }

  /// Null when there is none.
  std::shared_ptr<T> Find(const std::string& name) const {
    const auto found = m_items.find(name);
    return found != m_items.end() ? found->second : nullptr;
  }

 private:
  std::unordered_map<std::string, std::shared_ptr<T>> m_items;
};

}  // namespace framework
