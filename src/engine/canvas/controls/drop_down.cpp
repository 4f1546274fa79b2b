/*
 * Keeps the options and the chosen index, and builds the open list from scratch as child objects
 * each time, to be destroyed on closing. Changes of value go through Choose, which limits the
 * index and updates the label; SetValue adds the event. SetOptions closes the list first, because
 * its rows hold texts and indices of the old options.
 */
#include "engine/canvas/controls/drop_down.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/image.h"

namespace engine {
namespace {

constexpr int kListOrder = 30'000;
constexpr float kBeyondAnyScreen = 100'000;
constexpr float kHighlightAlpha = 0.22f;

}  // namespace

void DropDown::OnCreate() {
  label = PartOr(label, "Text");
  Choose(m_value);
}

void DropDown::OnDisable() {
  Control::OnDisable();
  Close();
}

void DropDown::SetOptions(std::vector<std::string> options) {
  Close();
  m_options = std::move(options);
  Choose(m_value);
}

void DropDown::SetValue(int value) {
  const int before = m_value;
  Choose(value);
  // Compared after limiting: with three options and index 2 chosen, asking for 9 raises nothing.
  if (m_value != before && !GetObject().IsAssembling()) Changed.Raise(m_value);
}

void DropDown::Choose(int value) {
  m_value = value;
  // The value may arrive before the options, so it is kept as given for now; Choose in OnCreate
  // limits it.
  if (GetObject().IsAssembling()) return;
  // With three options 7 becomes 2; with none the upper bound is -1, raised to 0.
  m_value = Clamp(value, 0, std::max(static_cast<int>(m_options.size()) - 1, 0));
  if (label) label->SetText(m_options.empty() ? "" : m_options[m_value]);
}

void DropDown::OnUse(PointerEvent& event) {
  if (event.action == PointerAction::Cancel) Close();
  if (event.action == PointerAction::Click) IsOpen() ? Close() : Open();
}

void DropDown::Open() {
  if (IsOpen() || m_options.empty()) return;
  const int count = static_cast<int>(m_options.size());
  // Ten options with shownRows 6 and rows 30 high give a list of 180 over content of 300; three
  // options give 90.
  const float rowHeight = Frame().Size().y, height = rowHeight * Clamp(shownRows, 1, count);
  // Tests the list's would-be lower edge on the screen; if that falls below 0, the list opens
  // upwards.
  const bool fitsBelow = Frame().LocalToScreen(Frame().LocalRect().Min() - Vec2(0, height)).y >= 0;

  // Whatever misses the list hits this, and comes to the button as the click that closes it.
  m_list = SceneObject::Create("Open", &GetObject());
  m_list->Add<Canvas>()->order = kListOrder;
  const Ref<SceneObject> outside = SceneObject::Create("Outside", m_list);
  outside->Add<Graphic>()->SetColor(kTransparent);
  outside->Get<RectTransform>()->SetSize(Vec2(kBeyondAnyScreen));

  const Ref<SceneObject> list = SceneObject::Create("List", m_list);
  const Ref<Image> panel = list->Add<Image>();
  if (const Ref<Image> own = Get<Image>()) {
    if (own->GetSprite()) panel->SetSprite(own->GetSprite());
    // Opaque even if the button is translucent, so that what lies behind does not show through the
    // colour.
    panel->SetColor(own->GetColor().WithAlpha(1));
  }
  panel->Frame().SetAnchor(Anchor::Stretch);
  panel->Frame().DockTo(fitsBelow ? Edge::Top : Edge::Bottom, rowHeight, height);

  const Ref<SceneObject> content = SceneObject::Create("Content", list);
  content->Add<RectTransform>()->SetAnchor(Anchor::StretchTop);
  content->Get<RectTransform>()->SetLength(1, rowHeight * count);
  for (int i = 0; i < count; ++i) AddRow(content, i);
  // Added after "Content", which the view finds by that name when it is created.
  const Ref<ScrollView> view = list->Add<ScrollView>();
  view->limit = ScrollLimit::Firm;
  // Position 1 is the top. Of ten options, index 3 gives 1 - 3/9, about 0.67. The lower bound of 1
  // avoids dividing by zero for a single option.
  view->SetPositionAlong(1, 1 - m_value / std::max(count - 1.f, 1.f));
}

void DropDown::AddRow(const Ref<SceneObject>& content, int index) {
  const Ref<SceneObject> row = SceneObject::Create(std::to_string(index), content);
  const Ref<Graphic> highlight = row->Add<Graphic>();
  const Color faint = (label ? label->GetColor() : kWhite).WithAlpha(kHighlightAlpha);
  highlight->SetColor(this->highlight.a > 0 ? this->highlight : faint);
  highlight->Frame().SetAnchor(Anchor::StretchTop);
  highlight->Frame().DockTo(Edge::Top, index * Frame().Size().y, Frame().Size().y);
  if (label) label->GetObject().Clone(row)->Get<Text>()->SetText(m_options[index]);

  const Ref<Button> button = row->Add<Button>();
  // Rows that are not chosen have alpha 0 but keep their graphic, so the pointer can still touch
  // them.
  button->colors.normal = kWhite.WithAlpha(index == m_value ? 0.5f : 0);
  // Assigning to `colors` does not tint anything by itself, so the new normal colour is put on
  // here at once.
  highlight->FadeTint(button->colors.normal, 0);
  button->Clicked.Add(this, [this, index] {
    // Closed first, so that listeners to Changed find IsOpen false.
    Close();
    SetValue(index);
  });
}

void DropDown::Close() {
  // The reference is emptied before Destroy, so a second call finds nothing to destroy.
  if (m_list) std::exchange(m_list, nullptr)->Destroy();
}

void DropDown::Describe(Type<DropDown>& type) {
  type.Base<Control>()
      .Field("label", &DropDown::label)
      .Field("shownRows", &DropDown::shownRows)
      .Field("highlight", &DropDown::highlight)
      .Field("options", &DropDown::Options, &DropDown::SetOptions)
      .Field("value", &DropDown::GetValue, &DropDown::SetValue)
      .Event("change", &DropDown::Changed);
}

}  // namespace engine
