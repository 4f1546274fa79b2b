#include "engine/canvas/debug_overlay.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/text/text.h"

namespace engine {
namespace {

constexpr Color kPanelColor = Color::FromBytes(16, 22, 34, 224);
constexpr Color kButtonColor = Color::FromBytes(52, 70, 102, 240);
constexpr float kPadding = 4;

enum class Kind { Label, Button, ScrollingText };

/// The ordinary objects that stand for one call. They are used again by the same call in the next frame.
struct Element {
  Kind kind = Kind::Label;
  Ref<RectTransform> frame;
  Ref<Text> text;
  bool clicked = false;
  float scroll = 0;  ///< What the caller was last told.
};

class Overlay : public Object {
 public:
  Overlay() { Engine::On(Phase::Layout).Add(this, &Overlay::RunPass); }

  Element& Next(Kind kind, const Rect& rect, const std::string& text, const OverlayStyle& style) {
    if (m_used == m_elements.size()) m_elements.emplace_back();
    Element& element = m_elements[m_used];
    if (!element.frame || element.kind != kind) Build(element, kind, m_used);
    ++m_used;
    if (element.frame->Size() != rect.Size()) element.frame->SetSize(rect.Size());
    if (const Vec2 offset(rect.x, -rect.y); element.frame->Offset() != offset) element.frame->SetOffset(offset);
    // A click was meant for the button that stood here, which may have been another.
    element.clicked &= element.text->GetText() == text;
    element.text->SetText(text);
    element.text->SetFontSize(style.size);
    element.text->SetColor(style.color);
    element.text->SetAlignment(style.align);
    return element;
  }

  Event<> pass;

 private:
  void RunPass() {
    pass.Raise();
    for (; m_elements.size() > m_used; m_elements.pop_back()) Remove(m_elements.back());
    m_used = 0;
  }

  static void Remove(const Element& element) {
    if (element.frame) element.frame->GetObject().DestroyNow();
  }

  Ref<SceneObject> Root() {
    if (m_root) return m_root;
    m_root = SceneObject::Create("DebugOverlay");
    m_root->KeepAcrossScenes();
    const Ref<Canvas> canvas = m_root->Add<Canvas>();
    canvas->order = std::numeric_limits<int>::max();
    canvas->fit = CanvasFit::Pixels;
    canvas->Refit();
    return m_root;
  }

  void Build(Element& element, Kind kind, size_t index) {
    Remove(element);
    const Ref<SceneObject> object = SceneObject::Create("Element", Root());
    object->SetSiblingIndex(static_cast<int>(index));
    element = {kind, object->Add<RectTransform>(), SceneObject::Create("Content", object)->Add<Text>()};
    element.frame->SetAnchor(Anchor::TopLeft);
    element.text->SetReadsTags(false);
    element.text->Frame().SetAnchor(kind == Kind::ScrollingText ? Anchor::StretchTop : Anchor::Stretch);
    if (kind == Kind::Label) return element.text->SetShadow({1, -1});

    element.text->Frame().SetMargins({kPadding, 0, kPadding, 0});
    object->Add<Graphic>()->SetColor(kind == Kind::Button ? kButtonColor : kPanelColor);
    if (kind == Kind::Button) {
      object->Add<Button>()->Clicked.Add(this, [this, index] { m_elements[index].clicked = true; });
    } else {
      object->Add<ScrollView>()->limit = ScrollLimit::Firm;
    }
  }

  Ref<SceneObject> m_root;
  std::vector<Element> m_elements;
  size_t m_used = 0;
};

}  // namespace

Event<>& DebugOverlay::Pass() { return Service<Overlay>().pass; }

void DebugOverlay::Label(const Rect& rect, const std::string& text, const OverlayStyle& style) {
  Service<Overlay>().Next(Kind::Label, rect, text, style);
}

bool DebugOverlay::Button(const Rect& rect, const std::string& text) {
  return std::exchange(Service<Overlay>().Next(Kind::Button, rect, text, {.align = Align::Center}).clicked, false);
}

float DebugOverlay::ScrollingText(const Rect& rect, const std::string& text, float scroll, const OverlayStyle& style) {
  Element& element = Service<Overlay>().Next(Kind::ScrollingText, rect, text, style);
  RectTransform& content = element.text->Frame();
  if (scroll != element.scroll) content.SetOffset({0, scroll});
  return element.scroll = content.Offset().y;
}

}  // namespace engine
