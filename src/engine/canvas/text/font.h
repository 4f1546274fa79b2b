// A family of faces, with fallbacks for the characters that the first one lacks.
#pragma once

#include "engine/canvas/text/font_face.h"

namespace engine {

class Font : public Object {
 public:
  using Faces = std::vector<std::shared_ptr<const FontFace>>;

  /// `regular` must not be empty. Where no bold face has a character, a regular one is thickened.
  Font(std::string name, Faces regular, Faces bold);

  /// The built-in family: Latin, Arabic and Chinese. Without it, null, and one error is logged.
  static std::shared_ptr<Font> Default();
  /// For the kinds "font" and "font face".
  static void AddDecoders();

  /// The first face that has the character; failing all, the first, which draws it as a box.
  const std::shared_ptr<const FontFace>& FaceFor(char32_t character, bool bold) const;

  const std::string name;

 private:
  Faces m_regular;
  Faces m_bold;
};

}  // namespace engine
