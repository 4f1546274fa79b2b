// A sorted set of integers for scripts.
#pragma once

#include <set>

#include "content/prelude.h"

namespace content {

class IntSortedSet : public Object {
 public:
  /// They remove x > value, x >= value, x < value and x <= value, whatever their names suggest.
  enum class ECondition { Exceed, NotExceed, LessThen, NotLessThen };

  /// Both are 0 for an empty set.
  int32_t Max() const { return mSet.empty() ? 0 : *mSet.rbegin(); }
  int32_t Min() const { return mSet.empty() ? 0 : *mSet.begin(); }
  int32_t Count() const { return static_cast<int32_t>(mSet.size()); }
  std::set<int32_t>& GetSet() { return mSet; }

  void Add(int32_t value) { mSet.insert(value); }
  void Remove(int32_t value) { mSet.erase(value); }
  void RemoveWhere(ECondition condition, int32_t value);

  std::function<bool(int32_t)> predicate;  ///< Only scripts use it.

  static void Describe(Type<IntSortedSet>& type);

 private:
  std::set<int32_t> mSet;
};

}  // namespace content
