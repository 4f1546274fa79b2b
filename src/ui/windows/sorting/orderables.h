// The things in a window that have a sorting order, each with the order that its template gave it.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/render/world/shapes.h"
#include "ui/prelude.h"

namespace ui {

template <class T>
struct TargetOrderable {
  Ref<T> target;
  int originOrder = 0;
};

/// What is destroyed is dropped when next it would be used.
class Orderables {
 public:
  /// Each sets the order to `base` + `delta`, and gives that. A mask's back order is meant; its front moves along.
  static int SetOrder(int base, Canvas& canvas, int delta);
  static int SetOrder(int base, SortGroup& group, int delta);
  static int SetOrder(int base, WorldMask& mask, int delta);

  /// Each takes the present order. A second record replaces the first, and is logged as an error.
  void Record(Canvas& canvas) { Record(canvas, canvas.order, "canvas"); }
  void Record(SortGroup& group) { Record(group, group.sortingOrder, "group"); }
  void Record(WorldMask& mask) { Record(mask, mask.backOrder, "mask"); }

  template <class T>
  void Forget(const Ref<T>& element) {
    std::erase_if(std::get<List<T>>(m_lists), [&](const auto& record) { return record.target == element; });
  }
  /// All that `others` has.
  void Forget(const Orderables& others);

  /// Puts each at `base` + its recorded order. Gives the highest of a canvas or a group, if there is one.
  std::optional<int> Place(int base);

  template <class T>
  std::vector<Ref<T>> All() const {
    std::vector<Ref<T>> all;
    for (const auto& record : std::get<List<T>>(m_lists)) {
      if (record.target) all.push_back(record.target);
    }
    return all;
  }

 private:
  template <class T>
  using List = std::vector<TargetOrderable<T>>;

  template <class T>
  void Record(T& element, int order, std::string_view kind) {
    if (std::ranges::count(All<T>(), Ref(&element))) Log::Error("Duplicated {}: {}", kind, element.GetObject().Name());
    Forget(Ref(&element));
    std::get<List<T>>(m_lists).push_back({&element, order});
  }

  std::tuple<List<Canvas>, List<SortGroup>, List<WorldMask>> m_lists;
};

/// Orders come from scripts, so a sum may not fit.
inline int AddOrders(int64_t a, int64_t b) {
  return static_cast<int>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

}  // namespace ui
