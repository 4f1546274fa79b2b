/*
 * Finds the mask above an object and passes its rectangle, in the root canvas's space, to the
 * clippables registered with it. Each late update works the rectangle out again, but tells only
 * newcomers unless it has changed. Disabling the mask sends the registered clippables to look for
 * another.
 */
#include "engine/canvas/masks.h"

#include "engine/canvas/canvas.h"

namespace engine {

// The search starts at the parent, so a mask on the object itself does not count.
Ref<RectMask> RectMask::For(const SceneObject& object) {
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    if (const auto found = above->Get<RectMask>(); found && found->IsRunning()) return found;
  }
  return nullptr;
}

void RectMask::AddClippable(Component& owner, Clippable& clippable) {
  if (std::ranges::count(m_clippables, &clippable, &Registered::clippable)) return;
  m_clippables.push_back({&owner, &clippable});
}

void RectMask::RemoveClippable(const Clippable& clippable) {
  std::erase_if(m_clippables, [&](const Registered& each) { return each.clippable == &clippable; });
}

void RectMask::OnLateUpdate() {
  // `clippable` is a plain pointer into its owner, so entries whose owner is gone must leave
  // before it is used.
  std::erase_if(m_clippables, [](const Registered& each) { return !each.owner; });
  const Ref<Canvas> root = m_clippables.empty() ? nullptr : Canvas::RootOf(GetObject());
  if (!root) return;
  const Rect rect =
      BoundsOf(Frame().LocalRect(), glm::inverse(root->GetObject().WorldMatrix()) * GetObject().WorldMatrix());
  const bool moved = rect != m_rect;
  m_rect = rect;
  // A clippable may register or leave while it is told.
  for (const Registered registered : std::vector(m_clippables)) {
    if (!registered.owner || (registered.told && !moved)) continue;
    registered.clippable->SetClipRect(rect, rect.width > 0 && rect.height > 0);
    // Looked up again by pointer, since the call may have changed the list.
    if (const auto kept = std::ranges::find(m_clippables, registered.clippable, &Registered::clippable);
        kept != m_clippables.end()) {
      kept->told = true;
    }
  }
}

void RectMask::OnDisable() {
  m_rect.reset();
  for (const Registered registered : std::exchange(m_clippables, {})) {
    if (registered.owner) registered.clippable->RecalculateClipping();
  }
}

}  // namespace engine
