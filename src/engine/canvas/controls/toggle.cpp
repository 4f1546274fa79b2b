#include "engine/canvas/controls/toggle.h"

namespace engine {

Ref<Toggle> ToggleGroup::Current() const {
  const auto found = std::ranges::find_if(m_members, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
  return found == m_members.end() ? nullptr : *found;
}

void Toggle::OnCreate() {
  onMark = PartOr(onMark, "On");
  offMark = PartOr(offMark, "Off");
  if (!m_group) m_group = Find<ToggleGroup>("..");
  ShowMarks();
}

void Toggle::OnEnable() {
  Control::OnEnable();
  Join();
}

void Toggle::OnDisable() {
  Control::OnDisable();
  Leave();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  Leave();
  m_group = group;
  if (IsRunning()) Join();
}

void Toggle::Join() {
  if (!m_group) return;
  m_group->m_members.push_back(this);
  if (m_on) SwitchOthersOff(true);
}

void Toggle::Leave() {
  if (m_group) std::erase(m_group->m_members, Ref(this));
}

void Toggle::OnUse(PointerEvent& event) {
  if (event.action == PointerAction::Click) SetOn(!m_on);
}

void Toggle::Set(bool on, bool notify) {
  const bool isGrouped = m_group && IsRunning();
  if (on == m_on || (!on && isGrouped && !m_group->allowNone && m_group->Current().Get() == this)) return;
  m_on = on;
  ShowMarks();
  if (on && isGrouped) SwitchOthersOff(notify);
  if (notify && !GetObject().IsAssembling()) Changed.Raise(on);
}

void Toggle::SwitchOthersOff(bool notify) {
  for (const Ref<Toggle>& other : std::vector(m_group->m_members)) {
    if (!other || other.Get() == this || !std::exchange(other->m_on, false)) continue;
    other->ShowMarks();
    if (notify) other->Changed.Raise(false);
  }
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(m_on);
  if (offMark) offMark->SetActive(!m_on);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
  type.Base<Widget>().Field("allowNone", &ToggleGroup::allowNone).Method("Current", &ToggleGroup::Current);
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>()
      .Field("onMark", &Toggle::onMark)
      .Field("offMark", &Toggle::offMark)
      .Field("on", &Toggle::IsOn, &Toggle::SetOn)
      .Field("group", &Toggle::Group, &Toggle::SetGroup)
      .Method("SetOnQuietly", &Toggle::SetOnQuietly)
      .Event("change", &Toggle::Changed);
}

}  // namespace engine
