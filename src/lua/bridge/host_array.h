// A host array as scripts see it: one object, indexed from 0, with a Length; never copied into a table.
#pragma once

#include "lua/prelude.h"

namespace lua {

class HostArray : public Object {
 public:
  explicit HostArray(ValueList items) : m_items(std::move(items)) {}

  int Length() const { return static_cast<int>(m_items.size()); }
  /// Throws Error outside 0 to Length - 1.
  const Value& At(int64_t index) const { return m_items.at(Checked(index)); }
  void Set(int64_t index, Value value) { m_items.at(Checked(index)) = std::move(value); }
  const ValueList& Items() const { return m_items; }

  static void Describe(Type<HostArray>& type) { type.Property("Length", &HostArray::Length); }

 private:
  size_t Checked(int64_t index) const {
    if (index < 0 || std::cmp_greater_equal(index, m_items.size()))
      throw Error("index {} is outside an array of {}", index, m_items.size());
    return static_cast<size_t>(index);
  }

  ValueList m_items;
};

}  // namespace lua
