// Working on the parts of a template. Each of these passes over a part that is missing, which was logged as it was
// looked for.
#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"
#include "framework/panels/node_screen_adapter.h"
#include "games/prelude.h"
#include "net/util/transform_util.h"

namespace games::match {

inline Ref<SceneObject> PartOf(const Component& whole, std::string_view path) {
  return TransformUtil::getChildObj(&whole.GetObject(), path);
}

template <class T>
Ref<T> PartOf(const Component& whole, std::string_view path) {
  return TransformUtil::getComponent<T>(&whole.GetObject(), path);
}

template <class T, class... Args>
Ref<T> AddTo(const Ref<SceneObject>& part, Args&&... args) {
  return part ? part->Add<T>(std::forward<Args>(args)...) : nullptr;
}

inline void SetShown(const Ref<SceneObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

inline void SetShown(const Ref<Component>& part, bool shown) {
  if (part) part->GetObject().SetActive(shown);
}

inline void SetLabel(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

/// In place of whatever its button did before.
template <class T, class Action>
void SetClick(const Ref<SceneObject>& part, T* owner, Action action) {
  const Ref<Button> button = part ? part->Get<Button>() : nullptr;
  if (!button) return;
  button->Clicked.Clear();
  button->Clicked.Add(owner, action);
}

/// On a wide screen it moves a third of the way into the spare room.
inline void LeanToward(const Ref<SceneObject>& part, NodeScreenAdapter::DIR edge) {
  if (part) NodeScreenAdapter::SetAdapterInfo(part, edge, 0.33f);
}

}  // namespace games::match
