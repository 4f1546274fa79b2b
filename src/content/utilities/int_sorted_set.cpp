/*
 * Removes whole ranges from an ordered set by erasing between one of its ends and a searched
 * bound, and binds the set for scripts, whose GetSet returns a copy.
 */
#include "content/utilities/int_sorted_set.h"

namespace content {

void IntSortedSet::RemoveWhere(ECondition condition, int32_t value) {
  switch (condition) {
    case ECondition::Exceed:
      // The bound is the first element above `value`, so `value` itself stays: {1, 3, 5} with 3
      // leaves {1, 3}, and the next case leaves {1}.
      mSet.erase(mSet.upper_bound(value), mSet.end());
      break;
    case ECondition::NotExceed:
      mSet.erase(mSet.lower_bound(value), mSet.end());
      break;
    case ECondition::LessThen:
      // Here `value` stays: {1, 3, 5} with 3 leaves {3, 5}, and the next case leaves {5}.
      mSet.erase(mSet.begin(), mSet.lower_bound(value));
      break;
    case ECondition::NotLessThen:
      mSet.erase(mSet.begin(), mSet.upper_bound(value));
      break;
    default:
      Log::Error("[IntSortedSet][RemoveWhere] -> 未知的类型:{0}", static_cast<int>(condition));
  }
}

void IntSortedSet::Describe(Type<IntSortedSet>& type) {
  type.Constructor()
      .Property("Max", &IntSortedSet::Max)
      .Property("Min", &IntSortedSet::Min)
      .Property("Count", &IntSortedSet::Count)
      .Field("predicate", &IntSortedSet::predicate)
      .Method("GetSet", [](IntSortedSet& self) { return std::vector(self.mSet.begin(), self.mSet.end()); })
      .Method("Add", &IntSortedSet::Add)
      .Method("Remove", &IntSortedSet::Remove)
      .Method("RemoveWhere", &IntSortedSet::RemoveWhere);
}

}  // namespace content
