/*
 * Loads font families and picks a face for a character. DecodeFamily sorts the faces by weight,
 * and the constructor appends the regular ones to the bold ones, so that FaceFor needs a single
 * ordered search.
 */
#include "engine/canvas/text/font.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/text/strings.h"

namespace engine {
namespace {

// A failed load is caught in the constructor, which leaves `font` null.
struct DefaultFont {
  DefaultFont() {
    try {
      font = Assets::Get<Font>("fonts/default");
    } catch (const Error& error) {
      Log::Error("No text can be shown: {}", error.what());
    }
  }
  std::shared_ptr<Font> font;
};

/// Each line is "regular" or "bold", a blank, and the name of a face.
std::shared_ptr<Font> DecodeFamily(const AssetFile& file) {
  Font::Faces regular, bold;
  for (const std::string& line : Split(AsText(file.bytes), "\n", EmptyPieces::Drop)) {
    // Any first word other than "bold" makes a regular face. The order of the lines is the order
    // of preference.
    const auto [weight, face] = SplitOnce(line, " ");
    (weight == "bold" ? bold : regular).push_back(Assets::Get<FontFace>(face));
  }
  return std::make_shared<Font>(file.title, std::move(regular), std::move(bold));
}

}  // namespace

Font::Font(std::string name, Faces regular, Faces bold)
    : name(std::move(name)), m_regular(std::move(regular)), m_bold(std::move(bold)) {
  // Reads the member, because the parameter of the same name has been moved from.
  if (m_regular.empty()) throw FormatError("The font \"{}\" has no regular face", this->name);
  // Bold faces stay in front and so win. This also keeps m_bold from being empty, which FaceFor
  // needs for front().
  m_bold.insert(m_bold.end(), m_regular.begin(), m_regular.end());
}

std::shared_ptr<Font> Font::Default() { return Service<DefaultFont>().font; }

void Font::AddDecoders() {
  Assets::AddDecoder<Font>("font", DecodeFamily);
  Assets::AddDecoder<FontFace>("font face", [](const AssetFile& file) {
    return std::make_shared<FontFace>(Bytes(file.bytes.begin(), file.bytes.end()));
  });
}

// The reference points into this font's own lists, so it must not outlive the font.
const std::shared_ptr<const FontFace>& Font::FaceFor(char32_t character, bool bold) const {
  const Faces& faces = bold ? m_bold : m_regular;
  const auto found = std::ranges::find_if(faces, [&](const auto& face) { return face->Has(character); });
  return found != faces.end() ? *found : faces.front();
}

}  // namespace engine
