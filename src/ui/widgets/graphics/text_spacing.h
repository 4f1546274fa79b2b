// Effects that put space between the letters of a text, and keep each line aligned.
#pragma once

#include "engine/canvas/graphic.h"
#include "ui/prelude.h"

namespace ui {

class LetterSpacing : public MeshEffect {
 public:
  /// In local units.
  float GetSpacing() const { return m_spacing; }
  void SetSpacing(float spacing);
  void Modify(CanvasMesh& mesh) final;

 protected:
  /// Whether a line is aligned as if its line feed were a letter.
  virtual bool CountsLineFeed() const = 0;

 private:
  float m_spacing = 1;
};

class TextSpacing : public LetterSpacing {
 public:
  static void Describe(Type<TextSpacing>& type) {
    type.Base<MeshEffect>().Field("_textSpacing", &TextSpacing::GetSpacing, &TextSpacing::SetSpacing);
  }

 private:
  bool CountsLineFeed() const override { return true; }
};

class UITextSpacing : public LetterSpacing {
 public:
  static void Describe(Type<UITextSpacing>& type) {
    type.Base<MeshEffect>().Field("Spacing", &UITextSpacing::GetSpacing, &UITextSpacing::SetSpacing);
  }

 private:
  bool CountsLineFeed() const override { return false; }
};

}  // namespace ui
