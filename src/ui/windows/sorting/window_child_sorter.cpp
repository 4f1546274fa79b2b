/*
 * Places everything in a window from one root depth, and switches its drawing off and on.
 * LoadOrderables gathers the elements; SetDepth then places its own, those of its child sorters,
 * and last the increment sorters, which read the orders already set beneath them. ChildAutoSorter
 * gives a part a sorter of its own and links it to the window's, so that depth and culling are
 * passed on to it.
 */
#include "ui/windows/sorting/window_child_sorter.h"

#include "ui/windows/base_window.h"

namespace ui {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& element) {
  if (!std::ranges::count(list, element)) list.push_back(element);
}

/// Drops what is destroyed, and gives a copy of the rest.
template <class T>
std::vector<Ref<T>> Living(std::vector<Ref<T>>& list) {
  // The copy lets a caller's loop go on undisturbed if a call inside it changes the list.
  std::erase(list, nullptr);
  return list;
}

}  // namespace

void WindowChildSorter::LoadOrderables() {
  const auto loadEach = [&]<class T>(void (WindowChildSorter::*load)(T&)) {
    for (const Ref<T>& element : GetObject().GetAllInChildren<T>()) {
      // What lies on or under an increment sorter is left to that sorter, or the two would both
      // set its order.
      if (!GetIncInParentOrSelf(*element)) (this->*load)(*element);
    }
  };
  loadEach(&WindowChildSorter::LoadCanvas);
  loadEach(&WindowChildSorter::LoadSortGroup);
  loadEach(&WindowChildSorter::LoadSpriteMask);
  // Drawables are taken without that test, because they are listed for culling and not for
  // ordering.
  for (const Ref<Drawable>& drawable : GetObject().GetAllInChildren<Drawable>()) AddOnce(mRenderers, drawable);
}

void WindowChildSorter::LoadChildSorter(Ref<WindowChildSorter> sorter) {
  if (!sorter) return Log::Error("load sorter is null");
  // One that this sorter follows, however indirectly, would pass each depth round for ever.
  for (std::vector pending{sorter}; !pending.empty();) {
    const Ref<WindowChildSorter> next = pending.back();
    pending.pop_back();
    // This also refuses the sorter itself, which is the first one looked at.
    if (next.Get() == this) return;
    if (next) pending.insert(pending.end(), next->mChildSorters.begin(), next->mChildSorters.end());
  }
  AddOnce(mChildSorters, sorter);
}

void WindowChildSorter::UnloadChildSorter(Ref<WindowChildSorter> sorter) {
  if (!sorter) return Log::Error("unload sorter is null");
  std::erase(mChildSorters, sorter);
}

void WindowChildSorter::SetDepth(int rootDepth) {
  // Stored before anything is placed: increment sorters with no canvas or group beneath them start
  // from it, and SortSelf reads it later.
  curRootDepth = rootDepth;
  m_orderables.Place(rootDepth);
  // Children get the same root depth, not one on top of this sorter's. At 200, a canvas recorded
  // at 3 gets 203 whether it is held here or by a child.
  for (const auto& child : Living(mChildSorters)) child->SetDepth(rootDepth);
  SetDepthIncrement();
}

// Each step has to finish for all sorters before the next begins. Freezing first keeps an element
// from being placed by two sorters. SetDepth climbs to parents, and one that still had its
// BaseOrder from the last pass would count as placed already.
void WindowChildSorter::SetDepthIncrement() {
  const auto sorters = Living(mIncrementSorters);
  for (const auto& sorter : sorters) sorter->SetTreeStructFreezed();
  for (const auto& sorter : sorters) sorter->BaseOrder = ChildIncrementSorter::kUnplaced;
  for (const auto& sorter : sorters) ChildIncrementSorter::SetDepth(*sorter);
}

// Only enabled flags change, so the orders still hold when the window is drawn again.
void WindowChildSorter::Cull(bool cull) {
  for (const auto& drawable : Living(mRenderers)) drawable->SetEnabled(!cull);
  for (const auto& canvas : m_orderables.All<Canvas>()) canvas->SetEnabled(!cull);
  mIsCulled = cull;
  for (const auto& child : Living(mChildSorters)) child->Cull(cull);
}

void WindowChildSorter::Describe(Type<WindowChildSorter>& type) {
  using Self = WindowChildSorter;
  // The lists go out as copies without destroyed entries, so a script that changes one does not
  // change the sorter. The casts at the end pick one overload of SetOrder for each name.
  type.Base<Component>()
      .Field("curRootDepth", &Self::curRootDepth)
      .Property("Canvases", [](Self& self) { return self.m_orderables.All<Canvas>(); })
      .Property("SortingGroups", [](Self& self) { return self.m_orderables.All<SortGroup>(); })
      .Property("SpriteMasks", [](Self& self) { return self.m_orderables.All<WorldMask>(); })
      .Property("IncrementSorters", [](Self& self) { return Living(self.mIncrementSorters); })
      .Property("mIncrementSorters", [](Self& self) { return Living(self.mIncrementSorters); })
      .Property("Renderers", [](Self& self) { return Living(self.mRenderers); })
      .Property("ChildSorters", [](Self& self) { return Living(self.mChildSorters); })
      .Method("LoadOrderables", &Self::LoadOrderables)
      .Method("LoadCanvas", &Self::LoadCanvas)
      .Method("LoadSortGroup", &Self::LoadSortGroup)
      .Method("LoadSpriteMask", &Self::LoadSpriteMask)
      .Method("LoadChildSorter", &Self::LoadChildSorter)
      .Method("UnloadChildSorter", &Self::UnloadChildSorter)
      .Method("SetDepth", &Self::SetDepth)
      .Method("SetDepthIncrement", &Self::SetDepthIncrement)
      .Method("GetRootDepth", &Self::GetRootDepth)
      .Method("Cull", &Self::Cull)
      .Method("IsCulled", &Self::IsCulled)
      .Static("SetDepthCanvas", static_cast<int (*)(int, Canvas&, int)>(Orderables::SetOrder))
      .Static("SetDepthSortGroup", static_cast<int (*)(int, SortGroup&, int)>(Orderables::SetOrder))
      .Static("SetDepthSpriteMask", static_cast<int (*)(int, WorldMask&, int)>(Orderables::SetOrder));
}

void ChildAutoSorter::OnCreate() {
  const Ref<BaseWindow> window = GetObject().GetInParents<BaseWindow>();
  // A window's parts are created before it is, and it then records them itself.
  mRootSorter = window ? window->GetWindowRootSorter() : GetObject().GetInParents<WindowChildSorter>();
  // Both sorters or just mSorter may stay empty, which is why OnDestroy and SortSelf test them.
  if (window && !mRootSorter) return;
  mSorter = GetObject().GetOrAdd<WindowChildSorter>();
  // The object can carry the root sorter itself. There is then nothing to link, and its elements
  // are not recorded a second time.
  if (mSorter == mRootSorter) return;
  mSorter->LoadOrderables();
  if (mRootSorter) mRootSorter->LoadChildSorter(mSorter);
}

void ChildAutoSorter::OnDestroy() {
  // Takes the part out of the root's list, so that later depths and culls no longer go to it.
  if (mRootSorter && mSorter) mRootSorter->UnloadChildSorter(mSorter);
}

// Linking alone sets no orders. A part that joins a window already placed gets them from this
// call, or else at the window's next SetDepth.
void ChildAutoSorter::SortSelf() {
  if (mRootSorter && mSorter) mSorter->SetDepth(mRootSorter->curRootDepth);
}

void ChildAutoSorter::Describe(Type<ChildAutoSorter>& type) {
  type.Base<Component>()
      .Method("SortSelf", &ChildAutoSorter::SortSelf)
      .Method("GetChildSorter", &ChildAutoSorter::GetChildSorter);
}

}  // namespace ui
