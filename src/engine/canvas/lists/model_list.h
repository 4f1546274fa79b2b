// The items of a recycling list, kept in step with it.
#pragma once

#include "engine/canvas/lists/recycling_list.h"

namespace engine {

/// An index or a count out of range throws Error and changes nothing. A change leaves the list's speed alone.
template <class Model>
class ModelList : public Object {
 public:
  using Item = std::shared_ptr<Model>;
  using Items = std::vector<Item>;

  explicit ModelList(RecyclingList& view) : m_view(view) {}

  int Count() const { return static_cast<int>(m_items.size()); }
  const Items& All() const { return m_items; }
  Item At(int index) const {
    RecyclingList::CheckChange(CountChange::Remove, Count(), index, 1);
    return m_items[index];
  }

  void Reset(Items items, bool keepEnd) {
    m_items = std::move(items);
    NotifyChanged(keepEnd);
  }
  void Insert(int index, const Items& items, bool keepEnd) {
    const int count = static_cast<int>(items.size());
    RecyclingList::CheckChange(CountChange::Insert, Count(), index, count);
    m_items.insert(m_items.begin() + index, items.begin(), items.end());
    m_view.ChangeItemsCount(CountChange::Insert, count, index, keepEnd, true);
  }
  void Remove(int index, int count, bool keepEnd) {
    RecyclingList::CheckChange(CountChange::Remove, Count(), index, count);
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    m_view.ChangeItemsCount(CountChange::Remove, count, index, keepEnd, true);
  }
  /// For a change that the list has not been told of.
  void NotifyChanged(bool keepEnd) { m_view.ChangeItemsCount(CountChange::Reset, Count(), -1, keepEnd, true); }

  static void Describe(Type<ModelList>& type) {
    type.Property("Count", &ModelList::Count)
        .Method("At", &ModelList::At)
        .Method("Remove", &ModelList::Remove, {false})
        .Method("NotifyChanged", &ModelList::NotifyChanged, {false});
  }

 private:
  RecyclingList& m_view;
  Items m_items;
};

}  // namespace engine
