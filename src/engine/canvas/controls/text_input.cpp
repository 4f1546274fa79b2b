#include "engine/canvas/controls/text_input.h"

#include "engine/canvas/input/pointer_router.h"
#include "engine/canvas/masks.h"
#include "engine/core/text/unicode.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

}  // namespace

void TextInput::OnCreate() {
  GetObject().GetOrAdd<RectMask>();
  label = PrepareText(label, "Text", 1);
  placeholder = PrepareText(placeholder, "Placeholder", 0.5f);
  const Ref<SceneObject> copied = label->Find("Caret");
  m_caretBar = (copied ? copied : SceneObject::Create("Caret", &label->GetObject()))->GetOrAdd<Graphic>();
  m_caretBar->touchable = false;
  m_caretBar->Frame().SetAnchor(Anchor::Left);
  Show();
}

Ref<Text> TextInput::PrepareText(Ref<Text> text, const std::string& name, float alpha) {
  text = PartOr(text, name);
  if (!text) {
    text = SceneObject::Create(name, &GetObject())->Add<Text>();
    text->SetAlpha(alpha);
  }
  text->SetReadsTags(false);
  text->SetWraps(false);
  text->SetAlignment(Align::Left);
  text->Frame().SetAnchor(Anchor::Left);
  text->Frame().SetOffset({padding, 0});
  return text;
}

void TextInput::OnDisable() {
  Control::OnDisable();
  m_focused = false;
  Show();
}

std::string TextInput::GetText() const { return FromCodePoints(m_text); }

void TextInput::SetText(std::string_view text) {
  const std::u32string characters = ToCodePoints(text);
  if (characters != m_text) Edit(characters, characters.size());
}

void TextInput::Focus() { Service<PointerRouter>().Select(&GetObject()); }

void TextInput::SetFocus(bool focused) {
  if (std::exchange(m_focused, focused) == focused) return;
  Show();
  if (!focused) Finished.Raise(GetText());
}

void TextInput::OnUse(PointerEvent& event) {
  if (event.action == PointerAction::Select || event.action == PointerAction::Down) SetFocus(true);
  if (event.action == PointerAction::Deselect) SetFocus(false);
  if (event.action == PointerAction::Down) MoveCaretTo(event.position);
  if (event.action == PointerAction::WhileSelected) ReadKeyboard();
}

void TextInput::ReadKeyboard() {
  for (const InputEvent& input : Input::Events()) {
    if (!m_focused) return;
    if (input.kind == InputEvent::Kind::Text) Insert(input.text);
    if (input.kind == InputEvent::Kind::KeyDown) HandleKey(input.key);
  }
  const bool lit = std::fmod(Clock::Real() - m_blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
  if (m_caretBar) m_caretBar->SetEnabled(m_focused && lit);
}

void TextInput::HandleKey(Key key) {
  const size_t before = m_caret - (m_caret > 0);
  switch (key) {
    case Key::Backspace:
      return Edit(std::u32string(m_text).erase(before, m_caret - before), before);
    case Key::Delete:
      return Edit(std::u32string(m_text).erase(m_caret, 1), m_caret);
    case Key::Left:
      return Edit(m_text, before);
    case Key::Right:
      return Edit(m_text, std::min(m_caret + 1, m_text.size()));
    case Key::Home:
      return Edit(m_text, 0);
    case Key::End:
      return Edit(m_text, m_text.size());
    case Key::Enter:
      Submitted.Raise(GetText());
      [[fallthrough]];
    case Key::Escape:
      if (PointerRouter& router = Service<PointerRouter>(); router.Selected().Get() == &GetObject())
        router.Select(nullptr);
      return;
    default:
      return;
  }
}

void TextInput::Insert(std::string_view typed) {
  std::u32string text = m_text;
  size_t caret = m_caret;
  for (const char32_t character : ToCodePoints(typed)) {
    if (character < U' ') continue;
    text.insert(caret, 1, character);
    if (Accepts(text)) {
      ++caret;
    } else {
      text.erase(caret, 1);
    }
  }
  Edit(std::move(text), caret);
}

bool TextInput::Accepts(const std::u32string& text) const {
  if (maxLength > 0 && std::cmp_greater(text.size(), maxLength)) return false;
  if (kind != InputKind::Integer && kind != InputKind::Decimal) return true;
  const bool hasOnlyDigits = text.find_first_not_of(U"0123456789.", text.starts_with(U'-')) == text.npos;
  return hasOnlyDigits && std::ranges::count(text, U'.') <= (kind == InputKind::Decimal);
}

void TextInput::Edit(std::u32string text, size_t caret) {
  const bool changed = text != m_text;
  m_text = std::move(text);
  m_caret = caret;
  Show();
  if (changed && !GetObject().IsAssembling()) Changed.Raise(GetText());
}

std::vector<float> TextInput::CaretPlaces() const {
  const std::vector<Vec2> pens = label->Pens();
  const ShapedText& glyphs = label->Glyphs();
  std::vector<float> places(m_text.size() + 1);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const float left = pens[i].x, right = left + glyphs[i].advance * label->ShownSize();
    const size_t next = i + 1 < glyphs.size() ? glyphs[i + 1].character : m_text.size();
    if (glyphs[i].startsCluster) places[glyphs[i].character] = glyphs[i].IsRightToLeft() ? right : left;
    for (size_t after = glyphs[i].character + 1; after <= next; ++after) {
      places[after] = glyphs[i].IsRightToLeft() ? left : right;
    }
  }
  return places;
}

void TextInput::MoveCaretTo(Vec2 screenPoint) {
  if (!label) return;
  Show();
  const float x = label->Frame().ScreenToLocal(screenPoint).x;
  const std::vector<float> places = CaretPlaces();
  Edit(m_text, std::ranges::min_element(places, {}, [x](float place) { return std::abs(place - x); }) - places.begin());
}

void TextInput::Show() {
  if (!m_caretBar) return;
  label->SetText(FromCodePoints(kind == InputKind::Password ? std::u32string(m_text.size(), U'•') : m_text));
  if (placeholder) placeholder->SetEnabled(m_text.empty());

  const float caret = CaretPlaces()[m_caret], room = Frame().Size().x - 2 * padding;
  m_scroll = Clamp(m_scroll, caret - room, caret);
  m_scroll = Clamp(m_scroll, 0, std::max(label->PreferredWidth() - room, 0.f));
  label->Frame().SetOffset({padding - m_scroll, 0});

  m_caretBar->SetEnabled(m_focused);
  m_caretBar->SetColor(label->GetColor());
  m_caretBar->Frame().SetSize({kCaretWidth, label->FontSize() * kLineHeight});
  m_caretBar->Frame().SetOffset({caret - kCaretWidth / 2, 0});
  m_blinkStart = Clock::Real();
}

void TextInput::Describe(Type<TextInput>& type) {
  type.Base<Control>()
      .Field("label", &TextInput::label)
      .Field("placeholder", &TextInput::placeholder)
      .Field("padding", &TextInput::padding)
      .Field("kind", &TextInput::kind)
      .Field("maxLength", &TextInput::maxLength)
      .Field("text", &TextInput::GetText, &TextInput::SetText)
      .Property("hasFocus", &TextInput::HasFocus)
      .Method("Focus", &TextInput::Focus)
      .Event("change", &TextInput::Changed)
      .Event("submit", &TextInput::Submitted)
      .Event("finish", &TextInput::Finished);
}

}  // namespace engine
