// Fonts by name. Emptied when a scene ends.
#pragma once

#include "engine/canvas/text/font.h"
#include "framework/prelude.h"
#include "framework/resources/name_table.h"

namespace framework {

class UIFont {
 public:
  /// Adds it under its own name, unless it is no font or `fontName` is known already.
  static void AddFont(const std::string& fontName, const std::shared_ptr<Object>& objFont) {
    const auto font = std::dynamic_pointer_cast<Font>(objFont);
    if (font && !GetFont(fontName)) Service<UIFont>().m_dicFont.Add(font->name, font);
  }
  /// Null when there is none.
  static std::shared_ptr<Font> GetFont(const std::string& fontName) {
    return Service<UIFont>().m_dicFont.Find(fontName);
  }
  static void Clear() { Service<UIFont>() = {}; }

  static void Describe(Type<UIFont>& type) {
    type.Static("AddFont", AddFont).Static("GetFont", GetFont).Static("Clear", Clear);
  }

 private:
  NameTable<Font> m_dicFont;
};

}  // namespace framework
