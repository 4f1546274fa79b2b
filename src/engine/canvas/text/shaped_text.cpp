/*
 * Turns styled text into one flat list of glyphs. The text is cut into paragraphs at line feeds,
 * each paragraph gets its bidirectional levels, and neighbours with the same face, script and
 * level are gathered into runs. A run with a face is shaped by that face, and one without gets a
 * plain glyph for each character. Paragraphs and runs must be added in text order, because Add
 * reads the paragraph level resolved last and compares each glyph with the one before it.
 */
#include "engine/canvas/text/shaped_text.h"

#include <fribidi.h>
#include <hb.h>

namespace engine {
namespace {

using Kind = TextGlyph::Kind;

constexpr float kTabWidth = 1.5f;  // ems

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\u200B'; }
bool IsControl(char32_t c) { return c < U' ' || c == U'\x7F'; }

/// Of the scripts that are written without spaces and may break between any two characters.
bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// The first rule that matches decides, so their order matters. No break comes before a space, so
// in "a  b" only the b may start a line and both spaces stay at the end of the line before.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、；：？！）】》」』”’…％,.;:?!)]%";
  constexpr std::u32string_view kNeverLast = U"（【《「『“‘([";
  if (IsSpace(after)) return false;
  if (IsSpace(before) || before == U'\t') return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // A hyphen allows a break after it unless a digit follows: "well-known" may part before the k,
  // while "3-5" and "-5" stay whole.
  if (before == U'-') return after < U'0' || after > U'9';
  return IsIdeographic(before) || IsIdeographic(after);
}

/// What must be the same for characters to be shaped together.
struct RunKey {
  std::shared_ptr<const FontFace> face;  ///< Null for what no face draws.
  hb_script_t script = HB_SCRIPT_COMMON;
  FriBidiLevel level = 0;

  bool operator==(const RunKey&) const = default;
};

class Shaper {
 public:
  Shaper(const StyledText& text, const Font& font, std::span<const float> pictureWidths)
      : m_text(text), m_characters(text.characters), m_font(font), m_pictureWidths(pictureWidths) {}

  // It moves the list out, so it can be called only on a shaper that is about to go.
  ShapedText Shape() && {
    for (size_t first = 0; first < m_characters.size();) {
      // Without another line feed, find gives npos, which min turns into the last index. "ab\ncd"
      // gives [0, 3) and then [3, 5): a line feed belongs to the paragraph that it ends, so no
      // paragraph is empty.
      const size_t end = std::min(m_characters.find(U'\n', first), m_characters.size() - 1) + 1;
      AddParagraph(first, end);
      first = end;
    }
    return std::move(m_glyphs);
  }

 private:
  std::vector<FriBidiLevel> ResolveDirections(size_t first, size_t end) {
    const auto* characters = reinterpret_cast<const FriBidiChar*>(m_characters.data() + first);
    const auto length = static_cast<FriBidiStrIndex>(end - first);
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    // Zero means failure, and every character then takes level 0.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
      std::ranges::fill(levels, 0);
    }
    m_paragraphLevel = FRIBIDI_IS_RTL(direction) ? 1 : 0;
    return levels;
  }

  /// Spaces, punctuation and marks go with the script before them, and marks with its face too.
  RunKey KeyOf(size_t index, FriBidiLevel level, const RunKey& previous) const {
    const char32_t c = m_characters[index];
    const CharacterStyle& style = m_text.styles[index];
    // No face draws these, but they keep their level, so that a picture takes its place among
    // right-to-left text. The script is handed on to what follows. The face is not, so a mark
    // after a picture asks the font for one.
    if (IsControl(c) || style.picture >= 0) return {nullptr, previous.script, level};
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    if (script == HB_SCRIPT_INHERITED && previous.face) return {previous.face, previous.script, level};
    // At the start of a paragraph there is no script to take over: in "(a" the bracket stays
    // common and the a is Latin, which makes two runs.
    return {m_font.FaceFor(c, style.bold), script == HB_SCRIPT_COMMON ? previous.script : script, level};
  }

  void AddParagraph(size_t first, size_t end) {
    const std::vector<FriBidiLevel> levels = ResolveDirections(first, end);
    RunKey run = KeyOf(first, levels[0], {});
    size_t runStart = first;
    for (size_t i = first + 1; i < end; ++i) {
      // `run` equals the key of the character before, so it can stand in for it here.
      RunKey key = KeyOf(i, levels[i - first], run);
      if (key == run) continue;
      AddRun(run, runStart, i);
      run = std::move(key);
      runStart = i;
    }
    AddRun(run, runStart, end);
  }

  void AddRun(const RunKey& run, size_t first, size_t end) {
    if (run.face) {
      // The face is given the whole text and a range of it, and the `character` of each glyph
      // counts from the start of the whole text, not of the run.
      for (const ShapedGlyph& glyph : run.face->Shape(m_characters, first, end - first, run.level % 2 != 0)) {
        Add(run, glyph, IsSpace(m_characters[glyph.character]) ? Kind::Space : Kind::Ink);
      }
      return;
    }
    for (auto i = static_cast<uint32_t>(first); i < end; ++i) {
      // The -1 of a character without a picture becomes the largest size_t and fails this test. So
      // does a picture for which no width was given, which ends as a space of no width.
      if (const size_t picture = m_text.styles[i].picture; picture < m_pictureWidths.size()) {
        Add(run, {0, i, m_pictureWidths[picture]}, Kind::Picture);
      } else {
        Add(run, {0, i, m_characters[i] == U'\t' ? kTabWidth : 0},
            m_characters[i] == U'\n' ? Kind::LineEnd : Kind::Space);
      }
    }
  }

  void Add(const RunKey& run, const ShapedGlyph& shaped, Kind kind) {
    const size_t index = shaped.character;
    // The values follow the order of the fields, base first, so a field put in between must be
    // added here too.
    TextGlyph glyph{shaped, run.face, kind, m_text.styles[index], static_cast<uint8_t>(run.level), m_paragraphLevel};
    // Glyphs made from the same character follow one another with the same index, and only the
    // first of them starts the cluster.
    glyph.startsCluster = m_glyphs.empty() || m_glyphs.back().character != index;
    glyph.startsWord =
        glyph.startsCluster && index > 0 && MayBreakBetween(m_characters[index - 1], m_characters[index]);
    m_glyphs.push_back(std::move(glyph));
  }

  const StyledText& m_text;
  std::u32string_view m_characters;
  const Font& m_font;
  std::span<const float> m_pictureWidths;
  uint8_t m_paragraphLevel = 0;
  ShapedText m_glyphs;
};

}  // namespace

// The shaper keeps references to its arguments, so it must not outlive this call.
ShapedText ShapeText(const StyledText& text, const Font& font, std::span<const float> pictureWidths) {
  return Shaper(text, font, pictureWidths).Shape();
}

}  // namespace engine
