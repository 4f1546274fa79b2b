/*
 * Writes sorting orders as a base plus a recorded offset. Because Place starts from the recorded
 * offsets and not from the present orders, it can be repeated with a new base without the sums
 * piling up.
 */
#include "ui/windows/sorting/orderables.h"

namespace ui {

int Orderables::SetOrder(int base, Canvas& canvas, int delta) {
  canvas.ownOrder = true;
  return canvas.order = AddOrders(base, delta);
}

int Orderables::SetOrder(int base, SortGroup& group, int delta) { return group.sortingOrder = AddOrders(base, delta); }

int Orderables::SetOrder(int base, WorldMask& mask, int delta) {
  // Taken before the back order changes, and in 64 bits since the difference may not fit an int. A
  // mask from 2 to 6, set with base 100 and delta 2, then runs from 102 to 106.
  const int64_t span = int64_t{mask.frontOrder} - mask.backOrder;
  mask.backOrder = AddOrders(base, delta);
  mask.frontOrder = AddOrders(mask.backOrder, span);
  return mask.backOrder;
}

void Orderables::Forget(const Orderables& others) {
  const auto forget = [&](const auto& list) {
    for (const auto& record : list) Forget(record.target);
  };
  std::apply([&](const auto&... lists) { (forget(lists), ...); }, others.m_lists);
}

std::optional<int> Orderables::Place(int base) {
  std::optional<int> highest;
  const auto place = [&]<class T>(List<T>& list) {
    // Drops the records whose target is destroyed, as the loop dereferences each one.
    Forget(Ref<T>());
    for (const auto& [target, originOrder] : list) {
      const int order = SetOrder(base, *target, originOrder);
      if (!std::same_as<T, WorldMask>) highest = std::max(order, highest.value_or(order));
    }
  };
  std::apply([&](auto&... lists) { (place(lists), ...); }, m_lists);
  return highest;
}

}  // namespace ui
