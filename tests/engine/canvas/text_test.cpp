/*
 * Sets texts on a label and checks the glyphs, sizes and mesh that come of them. AsShown turns the
 * placed glyphs back into a string in the order seen on the screen, so that line breaks and
 * right-to-left runs can be compared as plain text. The last tests cover a missing picture, a full
 * glyph page and a missing font.
 */
#include "engine/canvas/text/text.h"

#include "engine/canvas/text/glyph_atlas.h"
#include "engine/core/text/unicode.h"
#include "engine/io/folders.h"
#include "tests/engine/canvas/screen_test.h"

namespace engine {
namespace {

class TextTest : public ScreenTest {
 protected:
  TextTest() { Show(R"({"name": "T", "Text": {"size": 20}})"); }
  Text& Label() { return At<Text>("T"); }

  /// The characters that leave ink, from left to right, with a bar between lines.
  std::string AsShown(const std::string& text, float width) {
    Label().Frame().SetLength(0, width);
    Label().SetText(text);
    const std::u32string characters = ToCodePoints(text);
    const std::vector<Vec2> pens = Label().Pens();
    std::map<float, std::map<float, char32_t>> lines;
    for (size_t i = 0; i < pens.size(); ++i) {
      const TextGlyph& glyph = Label().Glyphs()[i];
      // Spaces and marks without an advance are left out. The map sorts upwards and the top line
      // has the greatest y, hence the minus sign.
      if (!glyph.IsBlank() && glyph.advance > 0) lines[-pens[i].y][pens[i].x] = characters[glyph.character];
    }
    std::u32string shown;
    for (const auto& [y, line] : lines) {
      if (!shown.empty()) shown += U'|';
      for (const auto& [x, character] : line) shown += character;
    }
    return FromCodePoints(shown);
  }
};

// At this size a Chinese character is 20 wide and a digit 11.44.
TEST_F(TextTest, LinesBreakAndRunAsEachScriptAsks) {
  // Three digits take 34.32 of 40 and a fourth does not fit, but a width of 1 still gets one
  // character per line. Four Chinese characters take 80 of 85; a comma may not start a line, so it
  // pulls the character before it down. The first letter sets the direction of a line, and digits
  // keep their order within Arabic.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"12 34 56", 60, "1234|56"},
      {"12\r\n34", 500, "12|34"},
      {"1234567", 40, "123|456|7"},
      {"12", 1, "1|2"},
      {"台球比赛开始", 85, "台球比赛|开始"},
      {"台球比赛，开始", 85, "台球比|赛，开始"},
      {"ab \u0628\u062A 12 \u062C", 500, "ab\u062C12\u062A\u0628"},
      {"\u0628\u062A ab", 500, "ab\u062A\u0628"},
      {"\u0628\u062A 1234", 50, "\u062A\u0628|1234"},
  };
  for (const auto& [text, width, shown] : cases) EXPECT_EQ(AsShown(text, width), shown) << text;
}

TEST_F(TextTest, EveryScriptHasGlyphsAndArabicLettersJoin) {
  for (const bool bold : {false, true}) {
    Label().SetBold(bold);
    Label().SetText("Aé台\u0633 \u0633\u0633\u0633");
    std::set<uint32_t> forms;
    for (const TextGlyph& glyph : Label().Glyphs()) {
      // Glyph 0 is the one a font shows for a character it lacks.
      EXPECT_NE(glyph.id, 0u);
      if (glyph.IsRightToLeft() && !glyph.IsBlank()) forms.insert(glyph.id);
    }
    EXPECT_EQ(forms.size(), 4u) << "alone, first, middle and last";
  }
}

TEST_F(TextTest, SizesAreRightAtOnce) {
  Label().SetText("台球比赛 \n台");
  EXPECT_EQ(Label().Frame().Size(), Vec2(80, 50));
  Label().Frame().SetSize({45, 30});
  // The width is that of the unbroken line, 4 * 20 without the trailing space. At 45 wide two
  // characters fit, which makes three lines of 25.
  EXPECT_EQ(Label().PreferredWidth(), 80);
  EXPECT_EQ(Label().PreferredHeight(), 75);
  Label().SetMinSize(8);
  // At 11 the four characters take 44 of 45, and two lines of 13.75 fit into 30. At 12 they would
  // need 48, break, and make three lines of 15.
  EXPECT_EQ(Label().ShownSize(), 11);
  Label().SetText("");
  EXPECT_EQ(Label().PreferredWidth(), 0);
}

TEST_F(TextTest, TagsColourTheirPartAndAnythingElseStaysText) {
  // An unclosed tag still works, while a tag with a bad colour stays text together with its
  // closing tag. A picture counts as the one character U+FFFC.
  const std::pair<const char32_t*, const char32_t*> cases[] = {
      {U"<b>a</b><color=red>b", U"ab"},
      {U"1 < 2 > 0", U"1 < 2 > 0"},
      {U"<color=#12>a</color>", U"<color=#12>a</color>"},
      {U"<<sprite name=\",\"/><", U"<\uFFFC<"},
  };
  for (const auto& [text, characters] : cases) EXPECT_EQ(ParseMarkup(text, false).characters, characters);

  Label().SetText("<color=#426DABFF>a<color=red>b</color>c</color>\nd");
  const std::vector<Vertex>& vertices = Label().Mesh()->vertices;
  // The line break has a quad as well, so d starts at vertex 16.
  ASSERT_EQ(vertices.size(), 5u * 4);
  EXPECT_EQ(vertices[0].color, (Pixel{0x42, 0x6d, 0xab, 255}));
  EXPECT_EQ(vertices[4].color, (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(vertices[8].color, vertices[0].color);
  EXPECT_EQ(vertices[16].color, kWhitePixel);
}

TEST_F(TextTest, AMissingPictureIsOneErrorAndTakesNoRoom) {
  Label().SetText("a<sprite name=\"absent\"/>b");
  // Several frames are run to show that the error is not repeated in each.
  RunFrames(3);
  const float width = Label().PreferredWidth();
  const std::vector<Vertex>& vertices = Label().Mesh()->vertices;
  ASSERT_EQ(vertices.size(), 3u * 4) << "a quad for each glyph";
  // The four corners coincide, so the quad covers nothing.
  for (const Vertex& corner : std::span(vertices).subspan(4, 4)) EXPECT_EQ(corner.position, vertices[4].position);
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("\"absent\"")));
  Label().SetText("ab");
  EXPECT_EQ(Label().PreferredWidth(), width);
}

TEST_F(TextTest, AFullGlyphPageLeavesEarlierGlyphsAsTheyWere) {
  const auto& face = Font::Default()->FaceFor(U'台', false);
  const AtlasGlyph first = Service<GlyphAtlas>().Get(face, 5000, {.size = 200});
  const Bitmap before = first.texture->Pixels().Cropped({0, 0, 100, 100});
  AtlasGlyph last;
  // Enough large glyphs to need another texture; the first one must keep its pixels, since earlier
  // text still points to it.
  for (uint32_t id = 5001; id < 5060; ++id) last = Service<GlyphAtlas>().Get(face, id, {.size = 200});
  EXPECT_NE(last.texture, first.texture);
  EXPECT_TRUE(std::ranges::equal(first.texture->Pixels().Cropped({0, 0, 100, 100}).Pixels(), before.Pixels()));
}

TEST_F(TextTest, WithoutAFontOneErrorIsLoggedAndNothingShows) {
  EXPECT_THROW(FontFace(Bytes(100, 7)), FormatError);
  // A new engine has no default font loaded yet, so the changed folder takes effect. Two labels
  // lack a font, but one error is expected.
  RestartEngine();
  Folders::SetPackaged(Folders::Data());
  Show(R"({"name": "T", "Text": {"text": "one"}}, {"Text": {"text": "two"}})");
  EXPECT_TRUE(Label().Mesh()->vertices.empty());
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::SizeIs(1));
}

}  // namespace
}  // namespace engine
