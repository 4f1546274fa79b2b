/*
 * Packs SVG pictures, atlases and materials and inspects the sprites, textures and values that the
 * engine loads from them. Each test builds its FixtureContent first, which converts the sources,
 * and then reads the results through Assets. The last test expects the conversion itself to fail,
 * with a message that leads to the mistake.
 */
#include "engine/assets/assets.h"
#include "engine/pictures/sprite.h"
#include "engine/render/render_types.h"
#include "tests/drawing/drawing_test.h"
#include "tests/packing/fixture_content.h"

namespace packer {
namespace {

using support::FixtureContent;
using support::Shows;

class Pictures : public support::EngineTest {
 protected:
  // The types must be registered before a test makes its FixtureContent, so this belongs in the
  // fixture's constructor.
  Pictures() { RegisterRenderTypes(); }
};

TEST_F(Pictures, AnSvgBecomesASpriteAtTwiceItsSize) {
  const FixtureContent content({{"art/flag.svg", R"(
      <svg width="20" height="10" data-border="1 2 3 4" data-pivot="0 1" data-unit="40">
        <rect width="10" height="5" fill="#f80" opacity=".5"/>
      </svg>)"}});
  const auto sprite = Assets::Get<Sprite>("art/flag");
  EXPECT_EQ(sprite->name, "flag");
  // The border is in texture pixels, so 1 2 3 4 doubles with the picture.
  EXPECT_EQ(sprite->border, (Border{2, 4, 6, 8}));
  // With 40 units of the drawing to one world unit, 20 x 10 becomes 0.5 x 0.25. The pivot 0 1 is
  // the top left corner, so the sprite hangs below y = 0.
  EXPECT_EQ(sprite->WorldRect(), (Rect{0, -0.25f, 0.5f, 0.25f}));
  EXPECT_EQ(sprite->texture, Assets::Get<Texture>("art/flag"));
  // Rows count from the bottom. The 10 x 5 rectangle at the top left covers columns 0 to 19 and
  // rows 10 to 19 of the 40 x 20 texture, so row 9 is already empty.
  EXPECT_THAT(sprite->texture->Pixels().At(19, 10), Shows("#ff880080"));
  EXPECT_THAT(sprite->texture->Pixels().At(19, 9), Shows("#00000000"));
}

TEST_F(Pictures, AnAtlasSharesItsDefinitionsAndKeepsItsSpritesApart) {
  const FixtureContent content({{"art/set.atlas.svg", R"(
      <svg data-density="1">
        <defs><rect id="box" width="99" height="99"/></defs>
        <svg id="red" width="5" height="7"><use href="#box" fill="#f00"/></svg>
        <svg id="blue" width="9" height="3" data-density="2"><use href="#box" fill="#00f"/></svg>
      </svg>)"}});
  const auto red = Assets::Get<Sprite>("art/set/red"), blue = Assets::Get<SpriteAtlas>("art/set")->Find("blue");
  EXPECT_EQ(red->texture, blue->texture);
  EXPECT_EQ(red->rect.Size(), Vec2(5, 7));
  // Its own density of 2 gives blue twice the pixels, but its native size stays that of the
  // drawing.
  EXPECT_EQ(blue->NativeSize(), Vec2(9, 3));
  for (const auto& [sprite, color] : {std::pair(red, "#ff0000"), std::pair(blue, "#0000ff")}) {
    const auto [x, y, width, height] = PixelRect::Covering(sprite->rect);
    // Takes four more pixels on each side. They must repeat the sprite's colour, or filtering at
    // its edge would mix in a neighbour. The shared box is far larger than both sprites and must
    // be cut off at each one's area.
    const Bitmap withMargin = sprite->texture->Pixels().Cropped({x - 4, y - 4, width + 8, height + 8});
    EXPECT_THAT(withMargin.Pixels(), testing::Each(Shows(color)));
  }
}

TEST_F(Pictures, AMaterialGetsItsShaderValuesAndTextures) {
  const FixtureContent content({
      {"art/wood.svg", R"(<svg width="4" height="4" data-repeat="true"/>)"},
      {"art/varnish.glsl", "vec4 Shade() { return vColor; }"},
      {"art/rail.material.json", R"({"shader": "art/varnish", "blend": "opaque", "textures": {"_MainTex": "art/wood"},
                                     "values": {"_Color": "#ff0000", "_Gloss": 1, "_Offset": [1, 2, 3]}})"},
  });
  const auto material = Assets::Get<Material>("art/rail");
  EXPECT_EQ(material->shader->name, "varnish");
  EXPECT_TRUE(material->depthWrite);
  EXPECT_EQ(material->values.GetColor("_Color"), (Color{1, 0, 0}));
  EXPECT_EQ(material->values.Get<float>("_Gloss"), 1);
  // Three numbers fill a Vec4 from the front and leave w at 0.
  EXPECT_EQ(material->values.Get<Vec4>("_Offset"), Vec4(1, 2, 3, 0));
  EXPECT_TRUE(material->values.Get<std::shared_ptr<Texture>>("_MainTex")->sampling.repeat);
}

TEST_F(Pictures, MistakesAreNamedWithTheirFileAndPlace) {
  // The size limit applies after doubling, hence 199998 for a width of 99999. A picture inside
  // `defs` is refused even though no sprite uses it.
  const std::array<const char*, 3> cases[] = {
      {"a.svg", "<svg>\n<rect</svg>", "line 2"},
      {"a.svg", R"(<svg width="50%" height="4"/>)", "width=\"50%\""},
      {"a.svg", R"(<svg width="99999" height="4"/>)", "199998 x 8"},
      {"a.svg", R"(<svg width="8" height="8" data-border="4"/>)", "data-border"},
      {"a.svg", R"(<svg width="8" height="8" data-boarder="1"/>)", "data-boarder"},
      {"a.atlas.svg", R"(<svg><svg id="x" width="1" height="1"/><svg id="x"/></svg>)", "sprite 2 \"x\""},
      {"a.svg", R"(<svg width="4" height="4"><image href="missing.png" width="4" height="4"/></svg>)",
       "<image href=\"missing.png\">"},
      {"a.atlas.svg",
       R"(<svg><defs><image id="i" xlink:href="/tmp/x.png"/></defs><svg id="x" width="1" height="1"/></svg>)",
       "/tmp/x.png"},
      {"a.material.json", R"({"builtIn": "chrome"})", "chrome"},
      {"a.material.json", R"({"textures": {"_MainTex": "gone"}})", "gone"},
  };
  for (const auto& [file, text, place] : cases) {
    // The constructor packs, so making the content is enough to raise the error.
    EXPECT_THAT([&] { FixtureContent({{fmt::format("art/{}", file), text}}); },
                testing::ThrowsMessage<Error>(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(place))));
  }
}

}  // namespace
}  // namespace packer
