/*
 * Turns a font family's JSON into one asset for each face, and an index with a line of weight and
 * asset name for each.
 */
#include "packer/fonts.h"

#include "engine/canvas/text/font_face.h"
#include "engine/core/types/convert.h"
#include "engine/core/types/json.h"

namespace packer {
namespace {

/// Where Debian's font packages put their files.
constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype";

}  // namespace

void ConvertFont(Conversion& conversion) {
  const Value family = ParseJson(conversion.ReadText());
  if (read::List(family["regular"]).empty()) throw FormatError("a font needs a \"regular\" face");
  std::string index;
  for (const auto& [weight, files] : read::Map(family)) {
    if (weight != "regular" && weight != "bold") throw FormatError("a font has no key \"{}\"", weight);
    for (const Path file : FromValue<std::vector<std::string>>(files)) {
      // An absolute path replaces the assets folder when joined to it, so Read reaches and watches
      // the installed file.
      const Bytes bytes = conversion.Read(kFontFolder / file);
      // Built only to check the bytes before they are emitted.
      const FontFace checked(bytes);
      // "fonts/main" with the bold file "x/Wide.ttf" gives "fonts/main/bold/Wide".
      const std::string name = fmt::format("{}/{}/{}", conversion.Name(), weight, file.stem().string());
      conversion.Emit(name, "font face", bytes);
      index += fmt::format("{} {}\n", weight, name);
    }
  }
  conversion.Emit("font", ToBytes(index));
}

}  // namespace packer
