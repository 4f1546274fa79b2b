/*
 * Makes a row's objects by cloning a template, and measures a row by forcing its layout on the
 * spot.
 */
#include "engine/canvas/lists/views_holder.h"

#include "engine/canvas/layout/layout.h"

namespace engine {

void ViewsHolder::Init(const Ref<SceneObject>& original, SceneObject& parent, int itemIndex) {
  if (!original) throw Error("The list {} has no template for item {}", parent.Path(), itemIndex);
  const Ref<SceneObject> copy = original->Clone(&parent);
  ItemIndex = itemIndex;
  root = copy->GetOrAdd<RectTransform>();
  // Taken before the row is filled, so that a list can place a recycled row at this length for its
  // next item.
  m_originalSize = root->Size();
  copy->SetActive(true);
  try {
    CollectViews();
  } catch (...) {
    if (copy) copy->DestroyNow();
    throw;
  }
}

float ViewsHolder::Rebuild(AxisIndex axis) {
  if (!m_marked) MarkForRebuild();
  Layout::Invalidate(root->GetObject());
  Layout::Flush();
  const float length = root->Size()[axis];
  // Also clears a mark set before the call; otherwise MeasureRows would find the row due again in
  // its next round.
  UnmarkForRebuild();
  return length;
}

void ViewsHolder::Describe(Type<ViewsHolder>& type) {
  type.Property("root", &ViewsHolder::root)
      .Property("ItemIndex", &ViewsHolder::ItemIndex)
      .Method("MarkForRebuild", &ViewsHolder::MarkForRebuild)
      .Method("UnmarkForRebuild", &ViewsHolder::UnmarkForRebuild)
      .Method("OnBeforeDestroy", &ViewsHolder::OnBeforeDestroy);
}

}  // namespace engine
