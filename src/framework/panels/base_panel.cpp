/*
 * Shows or hides a panel, keeps the latest depth in the UIData service that the panels share, and
 * finds a panel's buttons through its type description to route their clicks into OnClick.
 */
#include "framework/panels/base_panel.h"

#include "engine/canvas/controls/control.h"

namespace framework {

void UIData::Describe(Type<UIData>& type) {
  type.StaticProperty("depth", [] { return Get().depth; }, [](int depth) { Get().depth = depth; });
}

void BasePanel::ShowUI(bool active, int depth, const Value& /*extra*/) {
  GetObject().SetActive(active);
  UIData::Get().depth = depth;
}

void BasePanel::RegisterButtonClick() {
  for (const FieldInfo& field : Types::Of(*this)->fields) {
    // Shapes are compared by address, so a field counts only if it is described as exactly
    // Ref<Button>.
    if (field.isStatic || field.shape != &Convert<Ref<Button>>::kShape) continue;
    if (const auto button = FromValue<Ref<Button>>(field.get(this))) {
      // The button is captured by value, so pointing the field at another button later leaves this
      // route unchanged.
      button->Clicked.Add(this, [this, button] { OnClick(&button->GetObject()); });
    }
  }
}

void BasePanel::Describe(Type<BasePanel>& type) {
  type.Base<Component>()
      .Method("ShowUI", &BasePanel::ShowUI, {0, Value()})
      .Method("RegisterButtonClick", &BasePanel::RegisterButtonClick)
      .Method("OnClick", &BasePanel::OnClick);
}

}  // namespace framework
