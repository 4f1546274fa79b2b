// Greys out a part of a screen, and stills what moves in it.
#pragma once

#include "engine/canvas/graphic.h"
#include "media/prelude.h"

namespace media {

class UISetDark : public Component {
 public:
  void SetDark(bool isDark);
  /// The same hue and saturation, at the brightness `darkV`.
  Color TranColorToDark(Color color) const;

  float darkV = 0.5f;

  static void Describe(Type<UISetDark>& type);

 private:
  void Darken(Graphic& graphic);

  bool dark = false;
  std::vector<std::pair<Ref<Graphic>, Color>> mCache;  ///< The colours from before.
};

}  // namespace media
