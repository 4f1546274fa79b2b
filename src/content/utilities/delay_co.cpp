#include "content/utilities/delay_co.h"

#include "engine/canvas/rect_transform.h"

namespace content {

void DelayCo::OnCreate() {
  const std::vector<Ref<SceneObject>> children = GetObject().Children();
  mRoot = SceneObject::Create("Root", &GetObject());
  // On a canvas it fills its parent, so that the children's anchors mean what they did.
  if (Get<RectTransform>()) SetField(*mRoot->Add<RectTransform>(), "anchor", "stretch");
  for (const auto& child : children) child->SetParent(mRoot);
}

void DelayCo::Delay() {
  if (delayTime <= 0) return;
  mRoot->SetActive(false);
  StopRoutines();
  StartRoutine(StartDelayCo());
}

Routine DelayCo::StartDelayCo() {
  co_await Seconds(delayTime);
  mRoot->SetActive(true);
}

void DelayCo::Describe(Type<DelayCo>& type) {
  type.Base<Component>().Field("delayTime", &DelayCo::delayTime).Method("Delay", &DelayCo::Delay);
}

}  // namespace content
