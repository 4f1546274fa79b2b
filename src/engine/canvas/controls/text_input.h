// A box that takes one line of typing.
#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"

namespace engine {

enum class InputKind { Text, Integer, Decimal, Password };

/// It takes the keyboard while it is selected. It places its two texts itself, and makes those that it lacks.
class TextInput : public Control {
 public:
  static void Describe(Type<TextInput>& type);
  TextInput() { Take({PointerAction::WhileSelected}); }

  Ref<Text> label;        ///< By default the descendant "Text".
  Ref<Text> placeholder;  ///< Shown while the box is empty; by default "Placeholder".
  float padding = 14;
  // These two limit typing, not SetText.
  InputKind kind = InputKind::Text;
  int maxLength = 0;  ///< In characters; 0 is any length.

  Event<std::string> Changed;    ///< Also when code changes the text.
  Event<std::string> Submitted;  ///< Enter was pressed. Finished follows.
  Event<std::string> Finished;   ///< It lost the keyboard.

  std::string GetText() const;
  void SetText(std::string_view text);
  bool HasFocus() const { return m_focused; }
  void Focus();

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnResized() override { Show(); }
  void OnUse(PointerEvent& event) override;

 private:
  Ref<Text> PrepareText(Ref<Text> text, const std::string& name, float alpha);
  void SetFocus(bool focused);
  void ReadKeyboard();
  void HandleKey(Key key);
  void Insert(std::string_view typed);
  bool Accepts(const std::u32string& text) const;
  void Edit(std::u32string text, size_t caret);
  /// For each place before, between and after the characters, its x in the label's space.
  std::vector<float> CaretPlaces() const;
  void MoveCaretTo(Vec2 screenPoint);
  void Show();

  std::u32string m_text;
  size_t m_caret = 0;
  bool m_focused = false;
  float m_scroll = 0;
  double m_blinkStart = 0;
  Ref<Graphic> m_caretBar;
};

}  // namespace engine
