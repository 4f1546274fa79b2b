/*
 * Fills one draw list with rectangles, takes screenshots and compares single pixels. The fixture
 * hands its list and transform to the engine through a placing listener, so a test only changes
 * these members and takes the next picture. The list keeps its rectangles from one picture to the
 * next until it is cleared.
 */
#include "engine/render/draw_list.h"

#include "engine/render/screen.h"
#include "tests/drawing/drawing_test.h"

namespace engine {
namespace {

using support::Shows;

constexpr Rect kWhole{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

std::shared_ptr<Texture> Plain(Pixel color) { return std::make_shared<Texture>(Bitmap(4, 4, color)); }

class Lists : public support::DrawingTest {
 protected:
  Lists() {
    Screen::SetSize(100, 100);
    // The transform is read when the listener is called, not when it is added, so a test may still
    // change it.
    PlacingLists().Add(Owner::Nobody(), [this](auto& placements) { placements.push_back({&m_list, {}, m_transform}); });
  }

  DrawList m_list;
  Mat4 m_transform{1};
};

TEST_F(Lists, JoinBatchesOnlyWhereThatKeepsThePicture) {
  const DrawState icon{Plain({255, 0, 0, 255})}, label{Plain({0, 255, 0, 255})};
  // The three pairs lie apart, so the icons can be drawn together and then the labels: two calls
  // for six rectangles.
  for (const float x : {0, 30, 60}) {
    m_list.AddRect(icon, {x, 0, 20, 20}, kWhole, kWhite);
    m_list.AddRect(label, {x + 5, 5, 10, 10}, kWhole, kWhite);
  }
  EXPECT_THAT(Screenshot().At(70, 10), Shows("#00ff00"));
  EXPECT_EQ(Graphics::DrawCalls(), 2);

  // This icon covers part of the last label. Joined to the earlier icons it would vanish beneath
  // that label, so it needs a third call.
  m_list.AddRect(icon, {68, 8, 4, 4}, kWhole, kWhite);
  EXPECT_THAT(Screenshot().At(70, 10), Shows("#ff0000"));
  EXPECT_EQ(Graphics::DrawCalls(), 3);
}

TEST_F(Lists, BlendAsTheirMaterialSays) {
  // Red at half alpha over grey 0x80. Alpha mixes both halves, Add puts 0x80 more on red alone,
  // and Multiply first fades the red towards white, so it halves only green and blue.
  const std::pair<Blend, const char*> cases[] = {
      {Blend::Alpha, "#c04040"}, {Blend::Add, "#ff8080"}, {Blend::Multiply, "#804040"}};
  for (const auto& [blend, expected] : cases) {
    m_list.Clear();
    m_list.AddRect({}, {0, 0, 100, 100}, kWhole, {0.5f, 0.5f, 0.5f});
    m_list.AddRect({Plain({255, 0, 0, 128}), std::make_shared<Material>(nullptr, blend)}, {0, 0, 50, 50}, kWhole,
                   kWhite);
    EXPECT_THAT(Screenshot().At(25, 25), Shows(expected));
  }
}

TEST_F(Lists, AreClippedInTheirOwnSpace) {
  m_transform = Compose({10, 10, 0}, Quat(), Vec3(2));
  // The clip runs from 5 to 15 in the list's units, which is 2 * 5 + 10 = 20 to 2 * 15 + 10 = 40
  // on the screen. Pixel 39 is therefore the last one inside.
  m_list.AddRect({.clip = Rect{5, 5, 10, 10}}, {0, 0, 40, 40}, kWhole, kRed);
  const Bitmap picture = Screenshot();
  for (const int inside : {20, 39}) EXPECT_THAT(picture.At(inside, inside), Shows("#ff0000"));
  for (const int outside : {19, 40}) EXPECT_THAT(picture.At(30, outside), Shows("#000000"));
}

TEST_F(Lists, MaskByTheVisiblePixelsOfAStencilThatLastsOnePicture) {
  const auto leftHalf = std::make_shared<Texture>(Bitmap(2, 1), Sampling{.smooth = false});
  leftHalf->Paste(Bitmap(1, 1, kWhitePixel), 0, 0);
  // The right half of the texture is transparent and must not raise the stencil. The mask itself
  // must leave no blue, as the black at (25, 75) shows.
  m_list.AddRect({leftHalf, {}, {}, {StencilTest::Always, StencilWrite::Increment, 0, true}}, {0, 0, 100, 100}, kWhole,
                 kBlue);
  m_list.AddRect({.stencil = {StencilTest::Equal, StencilWrite::Keep, 1}}, {0, 0, 100, 50}, kWhole, kGreen);
  // If the stencil outlived a picture, the second mask would raise it to 2 and the test for 1
  // would hide the green.
  for (int frame = 0; frame < 2; ++frame) {
    const Bitmap picture = Screenshot();
    EXPECT_THAT(picture.At(25, 25), Shows("#00ff00"));
    EXPECT_THAT(picture.At(75, 25), Shows("#000000"));
    EXPECT_THAT(picture.At(25, 75), Shows("#000000"));
  }
}

TEST_F(Lists, ShowChangesToATextureThatWasAlreadyDrawn) {
  const auto texture = Plain({255, 0, 0, 255});
  m_list.AddRect({}, {0, 0, 4, 4}, kWhole, kWhite);
  m_list.AddRect({texture}, {0, 0, 4, 4}, kWhole, kWhite);
  // The texture has to be drawn once before it changes, or its first use would show the new pixels
  // anyway.
  Screenshot();
  texture->Paste(Bitmap(1, 1, {0, 255, 0, 255}), 1, 3);
  texture->Paste(Bitmap(1, 1), 2, 1);
  const Bitmap picture = Screenshot();
  EXPECT_THAT(picture.At(1, 3), Shows("#00ff00"));
  // The pasted pixel is transparent and replaces the red instead of blending with it, so the white
  // rectangle beneath shows through.
  EXPECT_THAT(picture.At(2, 1), Shows("#ffffff"));
  EXPECT_THAT(picture.At(1, 0), Shows("#ff0000"));

  // The new pixels also have another size, 9 x 9 in place of 4 x 4.
  texture->SetPixels(Bitmap(9, 9, {0, 0, 255, 255}));
  EXPECT_THAT(Screenshot().At(1, 3), Shows("#0000ff"));
}

TEST_F(Lists, ABrokenShaderLogsOneErrorAndDrawsNothing) {
  const auto broken = std::make_shared<Material>(std::make_shared<Shader>("torn", "vec4 Shade() { return nonsense; }"));
  m_list.AddRect({.material = broken}, {0, 0, 100, 100}, kWhole, kWhite);
  // The second picture uses the broken material again and must not log the error again.
  Screenshot();
  EXPECT_THAT(Screenshot().At(50, 50), Shows("#000000"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("\"torn\"")));
}

}  // namespace
}  // namespace engine
