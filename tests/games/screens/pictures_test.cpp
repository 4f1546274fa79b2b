/*
 * Puts the match screens of eight-ball and snooker on a canvas, lets them run for a while and
 * compares one pixel of a named part with an expected colour. The fixture opens the graphics and
 * sets the screen size from the test's parameter before a test seats its players with SitDown.
 * Shoot then joins the steps: it advances the time, captures and saves the picture and reads the
 * pixel, so the waits of successive shots add up.
 */
#include "engine/render/screen.h"
#include "games/eightball/rule_layer.h"
#include "tests/drawing/drawing_test.h"
#include "tests/games/screens/screens_fixture.h"

namespace games::match {
namespace {

using support::Shows;

class MatchScreens : public ScreensTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  MatchScreens() {
    Graphics::Open();
    Screen::SetSize(GetParam().x, GetParam().y);
    Build(R"({"Image": {"color": "#11795a"}})")->SetParent(m_canvas);
  }

  /// After so many seconds, the pixel at that fraction of the part.
  Pixel Shoot(std::string_view name, double seconds, Ref<SceneObject> part, Vec2 fraction) {
    // Time runs before the capture, so the wait is part of what is tested. The name carries the
    // width alone: "search" at 1280 by 720 is saved as match_search_1280.
    RunFor(seconds);
    const Bitmap picture = Graphics::Capture();
    support::SaveScreenshot(picture, fmt::format("match_{}_{}", name, GetParam().x));
    // No time passes after the capture, so a moving part is sampled where the picture shows it.
    const Vec2 point = ScreenPoint(part, fraction);
    return picture.At(ToInt(point.x), ToInt(point.y));
  }

  const testing::Matcher<Pixel> m_red = Shows("#d42f33", 45), m_cream = Shows("#fff6e0", 10);
};

TEST_P(MatchScreens, OfEightBallAreDrawn) {
  SitDown(Game::EightBall);
  const auto matching = Place<MatchingScreen>("8ball_Match_Layer");
  matching->Show();
  matching->AddPlayerNode(kOwnSide);
  EXPECT_THAT(Shoot("search", 1.2, matching->At("WingRight"), {0.85f, 0.5f}), m_red);
  matching->AddPlayerNode(kOtherSide);
  matching->GameStart();
  EXPECT_THAT(Shoot("versus", 0.6, matching->At("vs/Letters"), {0.22f, 0.6f}), Shows("#fbd060", 50));
  matching->Hide();

  const auto result = AddResultScreens();
  m_result.liShowMoneyResult = {2700, -3000};
  m_result.cMaxBallPotComboNum = {8, 3};
  // StoreResult packs m_result, so the money and runs must be set before it. Loss type 2 brings a
  // banner of about 2 s first, hence the 3.8 s for the win.
  StoreResult(0, 2);
  result->Show();
  Shoot("win", 3.8, result->Panel().At("."), {0.5f, 0.5f});  // To look at: confetti may cover any pixel.
  result->SetPlayerRegame(kOtherSide, 12345679);
  // This is 8.8 s after Show, or about 6.8 s into the panel; the loser's tip opens by itself at
  // about 5 s.
  EXPECT_THAT(Shoot("win_later", 5, result->Panel().At("root/TX/tx_right/TX_tips/tips"), {0.07f, 0.5f}), m_cream);
  result->Hide();

  const auto card = PlaceCard();
  card->Show(kOtherSide);
  RunFor(0.3);
  Click(card->At("Other/ImgBg/Button_DJ/2"));
  EXPECT_THAT(Shoot("card", 1.5, card->At("Other/ImgBg/Plate"), {0.5f, 0.12f}), m_cream);
  card->Hide();

  GdUtil::GlobalParams().m_iLanguageType = 1;
  const auto rules = Place<eightball::EB_RuleLayer>("8ball_Rule_Layer");
  rules->Show(1009);
  EXPECT_THAT(Shoot("rules", 0.1, rules->At("content_node/BtnClose"), {0.22f, 0.5f}), m_red);
  rules->Hide();

  const auto effects = AddLayer<eightball::EB_GameAniLayer>();
  effects->ShowAniTip(AG_GameText::GetText(3), 2);
  effects->ShowAniCombo(6);
  EXPECT_THAT(Shoot("run", 0.8, effects->At("AniCombo/eff_combo_5_7/Tag"), {0.7f, 0.22f}), m_red);
  effects->ClearAllAni();
  effects->ShowAniGameStart(true);
  EXPECT_THAT(Shoot("start", 0.5, effects->At("AniGameStart/Tip_Strong/ImgSelfTip"), {0.25f, 0.5f}),
              Shows("#06121e", 15));
}

TEST_P(MatchScreens, OfSnookerAreDrawn) {
  SitDown(Game::Snooker);
  for (const int side : {kOwnSide, kOtherSide}) {
    const auto player = MatchTable::Instance().LocalPlayer<snooker::SNK_PlayerNode>(side);
    player->m_iGameScore = side == kOwnSide ? 23 : 104;
    player->m_iHighestComboScore = side == kOwnSide ? 9 : 41;
  }
  const auto result = AddResultScreens();
  m_result.liShowMoneyResult = {-3000, 2700};
  StoreResult(1, 3);
  result->Show();
  EXPECT_THAT(Shoot("loss", 7.6, result->Panel().At("root/Btn_Layer/change"), {0.1f, 0.45f}), Shows("#35b53c", 40));
  result->Hide();

  const auto card = PlaceCard();
  card->Show(kOwnSide);
  EXPECT_THAT(Shoot("own_card", 0.3, card->At("Self/Plate"), {0.5f, 0.12f}), m_cream);
  card->Hide();

  const auto effects = AddLayer<snooker::SNK_GameAniLayer>();
  effects->ShowAniTip(AG_GameText::GetText(8), 2);
  effects->ShowAniScore(16);
  // 16 points lie between 13 and 24, which both get the green sprite.
  EXPECT_THAT(Shoot("break", 0.8, effects->At("AniCombo/combo_bg_2"), {0.13f, 0.5f}), Shows("#23993a", 40));
}

// The widths must differ, because the saved pictures are told apart by width.
INSTANTIATE_TEST_SUITE_P(Sizes, MatchScreens,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)));

}  // namespace
}  // namespace games::match
