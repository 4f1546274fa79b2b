#include "engine/canvas/canvas.h"
#include "engine/canvas/masks.h"
#include "engine/render/world/shapes.h"
#include "games/eightball/game_animations.h"
#include "games/shared/panels/msg_box.h"
#include "games/snooker/game_animations.h"
#include "tests/drawing/drawing_test.h"
#include "tests/games/hud/hud_test.h"

namespace games::match {
namespace {

class HudPicture : public HudTest {
 protected:
  HudPicture() {
    Graphics::Open();
    Graphics::AmbientLight() = kWhite;
  }

  void Screenshot(const std::string& name) {
    RunFrames(2);
    support::SaveScreenshot(Graphics::Capture(), "hud_" + name);
  }

  Rect PlayingSurface() const {
    Vec2 low(1e6f), high(-1e6f);
    for (const physics::PocketDescription& pocket : shots->Table().pockets) {
      const Vec2 point = rig->GetCurrentCamera()->WorldToScreen(physics::AtHeight(pocket.center, 0));
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  /// On the screen, from the corners of the object's frame.
  static Rect ScreenRect(const Ref<SceneObject>& object) {
    const Vec2 a = ScreenPoint(object, {0, 0}), b = ScreenPoint(object, {1, 1});
    const Vec2 low = glm::min(a, b), high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  void ExpectToFitEveryScreen(Game game) {
    const Ref<SceneObject> chat = Place(game == Game::Snooker ? "snk_Chat_UI" : "8ball_Chat_UI", 50);
    chat->SetActive(false);
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {2400, 1080}, {1280, 720}}) {
      Screen::SetSize(size.x, size.y);
      const float usage = size.x * 720.f / 1280 / size.y;
      rig->AdaptScreen(usage < 1 ? ScreenAdaptType::WidthTooSmall : ScreenAdaptType::Default, usage);
      Screenshot(fmt::format("{}_{}", NameOf(game), size.x));
      RecordProperty(fmt::format("draw_calls_{}", size.x), Graphics::DrawCalls());
      EXPECT_LE(Graphics::DrawCalls(), 60);

      const Rect surface = PlayingSurface();
      for (const Ref<Graphic>& graphic : hud->GetObject().GetAllInChildren<Graphic>(false)) {
        const Ref<SceneObject> object = &graphic->GetObject();
        if (object->GetInParents<RectMask>()) continue;
        const Vec2 a = ScreenPoint(object, {0, 0}), b = ScreenPoint(object, {1, 1});
        const Vec2 low = glm::min(a, b), high = glm::max(a, b);
        SCOPED_TRACE(fmt::format("{} at {}", object->Path(), size.x));
        EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= size.x && high.y <= size.y);
        EXPECT_TRUE(high.x < surface.x || low.x > surface.Max().x || low.y > surface.Max().y);
      }
      // The chat panel opens clear of the players' frames and the score.
      const Rect panel = ScreenRect(chat->At("Panel"));
      for (const char* part : {"Self_Info", "Other_Info", "skor", "BasePoint"}) {
        const Ref<SceneObject> top = hud->GetObject().Find(part);
        if (!top) continue;
        for (const Ref<Graphic>& graphic : top->GetAllInChildren<Graphic>(false)) {
          const Rect rect = ScreenRect(&graphic->GetObject());
          SCOPED_TRACE(fmt::format("{} and the chat panel at {}", graphic->GetObject().Path(), size.x));
          EXPECT_TRUE(rect.Max().x <= panel.x || rect.x >= panel.Max().x || rect.Max().y <= panel.y ||
                      rect.y >= panel.Max().y);
        }
      }
    }
  }
};

TEST_F(HudPicture, EightBallLeavesTheTableFree) {
  StartTurn(Game::EightBall);
  eightball::EB_TableItem::Instance().m_iPlayerIndexOfSmallNumBalls = 0;
  for (const int ball : {3, 12, 14}) Model().SetBallIntoPocket(ball);
  hud->RefreshPlayerBallInfo();
  hud->SetPlayerTimer(Hud::kOwnSeat, 22, 30, true);
  drag->SetTargetBall(&View(0));
  spin->m_fSideRadiusPercent = 0.45f;
  spin->m_fSideAngle = 130;
  hud->GetPowerBar()->Press();
  hud->GetPowerBar()->PullTo(0.62f);
  ExpectToFitEveryScreen(Game::EightBall);

  hud->GetPowerBar()->ResetPowerPos();
  spin->Show();
  Screenshot("spin");
  spin->Hide();

  EnterPrivateRoom().EndTime = kStartUtc + 1750;
  Model().SubPlayerNode(1);
  drag->SetTargetBall(nullptr);
  scene->OneGameEnd();
  hud->Show();
  hud->ShowMainMenu(true);
  Screenshot("private_room");
}

TEST_F(HudPicture, SnookerLeavesTheTableFree) {
  StartTurn(Game::Snooker);
  SnookerPlayer(Hud::kOwnSeat).m_iGameScore = 8;
  SnookerPlayer(Hud::kOwnSeat).m_iHighestComboRecord = 47;
  SnookerPlayer(Hud::kOtherSeat).m_iGameScore = 124;
  SnookerPlayer(Hud::kOtherSeat).m_iHighestComboRecord = 104;
  snooker::SNK_TableItem::Instance().iPlayerNextBallIndex = snooker::SNK_TableItem::kAnyColorOn;
  snookerHud->RefreshPlayerScore();
  snookerHud->ShowPlayerHighestScore();
  snookerHud->RefreshPlayerBallInfo(Hud::kOwnSeat);
  snookerHud->SurrenderCounter();
  hud->SetPlayerTimer(Hud::kOwnSeat, 5, 30, true);
  ExpectToFitEveryScreen(Game::Snooker);

  hud->SetNetTimeDelay(620);
  hud->ShowMainMenu(true);
  snookerHud->OnClick_Record(Hud::kOwnSeat);
  snookerHud->OnClick_Record(Hud::kOtherSeat);
  match->placeIsFree = false;
  drag->SetTargetBall(&View(0));
  drag->PickUp();
  drag->DragBy({0, 0});
  Screenshot("snooker_popups");
}

// The cue, like all of the table, lies under every screen, and under the return track too. At each size it is laid
// across the opponent's coins and balls, the wheel and the track, and none of them changes; laid across the rail
// beside the track, over the part of the track that runs on under the frame, it is seen there.
TEST_F(HudPicture, TheCueLiesUnderTheFramesTheWheelAndTheTrack) {
  StartTurn(Game::EightBall);
  const auto onScreen = [&](Vec3 point) { return Vec2(rig->GetCurrentCamera()->WorldToScreen(point)); };
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), {1024, 768}, {2400, 1080}}) {
    Screen::SetSize(size.x, size.y);
    const float usage = size.x * 720.f / 1280 / size.y;
    rig->AdaptScreen(usage < 1 ? ScreenAdaptType::WidthTooSmall : ScreenAdaptType::Default, usage);
    RunFrames(2);
    const struct {
      const char* name;
      Vec2 target;
      bool showsCue;
    } targets[] = {
        {"coins", ScreenPoint(hud->At("Other_Info/Jinbi"), {0.3f, 0.5f}), false},
        {"balls", ScreenPoint(hud->At("Other_Info/Balls/Ball_4")), false},
        {"wheel", ScreenPoint(hud->At("ShootControl/MiaoZhunQi_mask/WheelMask")), false},
        // The groove of the track, and the wood of the rail beside it, 50 mm inside the frame's outer edge.
        {"track", onScreen({-1.2046f, 0, 0.15f}), false},
        {"rail", onScreen({-1.122f, 0, 0.15f}), true},
    };
    for (const auto& [name, target, showsCue] : targets) {
      SCOPED_TRACE(fmt::format("{} at {}", name, size.x));
      // The cue ball lies a little inside the cushion nearest the target, and the cue points from it to the target.
      const Vec3 far = rig->GetCurrentCamera()->ScreenToWorld({target, 0});
      const Vec2 onTable = glm::clamp(physics::Flat(far), Vec2(-0.95f, -0.42f), Vec2(0.95f, 0.42f)) * 0.8f;
      Arrange({{0, onTable}, {1, -onTable}});
      Aim(onTable - physics::Flat(far));
      RunFrames(2);
      const Bitmap with = Graphics::Capture();
      cue->Hide();
      RunFrames(2);
      const Bitmap without = Graphics::Capture();
      int changed = 0;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const glm::ivec2 pixel = glm::ivec2(glm::floor(target)) + glm::ivec2(dx, dy);
          changed += with.At(pixel.x, pixel.y) != without.At(pixel.x, pixel.y);
        }
      }
      if (showsCue) {
        EXPECT_GT(changed, 0);
      } else {
        EXPECT_EQ(changed, 0);
      }
      support::SaveScreenshot(with, fmt::format("hud_cue_over_{}_{}", name, size.x));
    }
  }
}

// Placing the cue ball is placing it by the balls round it: at the snooker break by the colours in the D, and anywhere
// by a ball a radius away from it, in every direction. The ring that shows the ball in hand leaves them in sight.
TEST_F(HudPicture, TheBallInHandLeavesTheBallsRoundItInSight) {
  for (const Game game : {Game::Snooker, Game::EightBall}) {
    SCOPED_TRACE(NameOf(game));
    StartTurn(game);
    const float radius = shots->BallRadius();
    struct Layout {
      std::string name;
      std::map<int, Vec2> places;
    };
    std::vector<Layout> layouts;
    if (game == Game::Snooker) {
      const std::vector<Vec2>& spots = shots->Table().spots;  // Yellow, green, brown.
      const std::map<int, Vec2> colours{{11, spots[0]}, {12, spots[1]}, {13, spots[2]}};
      for (const Vec2 cueBall : {shots->Table().cueBallSpot, Lerp(spots[0], spots[2], 0.45f)}) {
        auto places = colours;
        places[0] = cueBall;
        layouts.push_back({"d", places});
      }
    } else {
      for (int degrees = 0; degrees < 360; degrees += 45) {
        const Vec2 away = physics::Flat(AngleAxis(static_cast<float>(degrees), kUp) * kRight) * 3.f * radius;
        layouts.push_back({std::to_string(degrees), {{0, {0.3f, 0.1f}}, {14, Vec2(0.3f, 0.1f) + away}}});
      }
    }
    for (const Layout& layout : layouts) {
      SCOPED_TRACE(layout.name);
      Arrange(layout.places);
      drag->SetTargetBall(nullptr);
      RunFrames(2);
      const Bitmap clear = Graphics::Capture();
      drag->SetTargetBall(&View(0));
      RunFrames(2);
      const Bitmap inHand = Graphics::Capture();
      for (const auto& [id, place] : layout.places) {
        if (id == 0) continue;
        for (int degrees = 0; degrees < 360; degrees += 30) {
          const Vec3 point = View(id).Position() + AngleAxis(static_cast<float>(degrees), kUp) * kRight * radius * 0.6f;
          const Vec3 pixel = rig->GetCurrentCamera()->WorldToScreen(point);
          const int x = FloorToInt(pixel.x), y = FloorToInt(pixel.y);
          const Pixel seen = inHand.At(x, y), unhidden = clear.At(x, y);
          const int apart =
              std::max({std::abs(seen.r - unhidden.r), std::abs(seen.g - unhidden.g), std::abs(seen.b - unhidden.b)});
          EXPECT_LE(apart, 8) << "ball " << id << " at " << degrees;
        }
      }
    }
    support::SaveScreenshot(Graphics::Capture(), fmt::format("hud_ball_in_hand_{}", NameOf(game)));
  }
}

/// What a banner changed, from two pictures of the same scene.
struct Changes {
  const Bitmap& shown;
  const Bitmap& clear;

  int In(const Rect& area) const {
    int changed = 0;
    for (int y = std::max(0, CeilToInt(area.y)); y < std::min(shown.Height(), FloorToInt(area.Max().y)); ++y) {
      for (int x = std::max(0, CeilToInt(area.x)); x < std::min(shown.Width(), FloorToInt(area.Max().x)); ++x)
        changed += shown.At(x, y) != clear.At(x, y);
    }
    return changed;
  }
  /// Within a circle on the screen.
  int Round(Vec2 center, float radius) const {
    int changed = 0;
    for (int y = CeilToInt(center.y - radius); y < FloorToInt(center.y + radius); ++y) {
      for (int x = CeilToInt(center.x - radius); x < FloorToInt(center.x + radius); ++x) {
        const bool inside = glm::distance(Vec2(x + 0.5f, y + 0.5f), center) < radius;
        if (inside && x >= 0 && y >= 0 && x < shown.Width() && y < shown.Height())
          changed += shown.At(x, y) != clear.At(x, y);
      }
    }
    return changed;
  }
};

// Who breaks shows over a racked table, and a tip and the badge of a run or a break show while the player aims at the
// next shot. None may hide a ball, a pocket or the score.
TEST_F(HudPicture, TheBannersHideNoBallNoPocketAndNoScore) {
  for (const Game game : {Game::EightBall, Game::Snooker}) {
    SCOPED_TRACE(NameOf(game));
    StartTurn(game);
    const Ref<SceneObject> layer = SceneObject::Create("Game_Ani_Layer", Scenes::Find("UI_Root/UI Canvas/60"));
    const Ref<GameAnimations> animations = game == Game::Snooker
                                               ? Ref<GameAnimations>(layer->Add<snooker::SNK_GameAniLayer>())
                                               : Ref<GameAnimations>(layer->Add<eightball::EB_GameAniLayer>());
    RunFrames(1);
    const auto onScreen = [&](Vec2 place) {
      return Vec2(rig->GetCurrentCamera()->WorldToScreen(physics::AtHeight(place, shots->BallHeight())));
    };
    const auto screenLength = [&](Vec2 place, float length) {
      return glm::distance(onScreen(place), onScreen(place + Vec2(length, 0)));
    };
    const auto capture = [&](const std::string& name) {
      RunFor(1);
      // They fly off and fade.
      for (const Ref<Graphic>& graphic : layer->GetAllInChildren<Graphic>(false)) {
        if (graphic->GetObject().Path().find("Sparks") != std::string::npos) graphic->GetObject().SetActive(false);
      }
      RunFrames(1);
      const Bitmap shown = Graphics::Capture();
      if (!name.empty()) support::SaveScreenshot(shown, name);
      return shown;
    };
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), {1024, 768}, {2400, 1080}}) {
      SCOPED_TRACE(size.x);
      Screen::SetSize(size.x, size.y);
      const float usage = size.x * 720.f / 1280 / size.y;
      rig->AdaptScreen(usage < 1 ? ScreenAdaptType::WidthTooSmall : ScreenAdaptType::Default, usage);
      RunFrames(1);
      const Bitmap clear = capture("");

      animations->ShowAniGameStart(true);
      const Bitmap breaking = capture(fmt::format("hud_banners_{}_break_{}", NameOf(game), size.x));
      for (const auto& ball : shots->Balls()) {
        if (!ball->IsLive()) continue;
        const Vec2 place = physics::Flat(ball->Body.position);
        EXPECT_EQ(Changes(breaking, clear).Round(onScreen(place), 1.5f * screenLength(place, shots->BallRadius())), 0)
            << "ball " << ball->ID;
      }
      animations->ClearAllAni();

      animations->ShowAniTip("Time's up (1/3)!@Run out of time 3 times and you lose", 2);
      if (game == Game::Snooker) {
        layer->Get<snooker::SNK_GameAniLayer>()->ShowAniScore(12);
      } else {
        layer->Get<eightball::EB_GameAniLayer>()->ShowAniCombo(6);
      }
      const Changes aiming{capture(fmt::format("hud_banners_{}_{}", NameOf(game), size.x)), clear};
      animations->ClearAllAni();
      // Between the pockets' middles, where every ball lies.
      EXPECT_EQ(aiming.In(PlayingSurface()), 0);
      for (const physics::PocketDescription& pocket : shots->Table().pockets) {
        EXPECT_EQ(aiming.Round(onScreen(pocket.center), screenLength(pocket.center, pocket.holeRadius)), 0)
            << "pocket at " << pocket.center.x << ", " << pocket.center.y;
      }
      for (const char* digits : {"skor/skor_num0", "skor/skor_num1", "BasePoint"}) {
        if (const Ref<SceneObject> score = hud->GetObject().Find(digits)) {
          EXPECT_EQ(aiming.In(ScreenRect(score)), 0) << digits;
        }
      }
    }
  }
}

// A tip of the match's message box, such as the one that a private room's owner gets on asking to disband it, tells
// while the game goes on, so it hides no ball.
TEST_F(HudPicture, AMessageBoxTipLiesOffTheCloth) {
  StartTurn(Game::EightBall);
  const Ref<shared::BLD_MsgBox> box = shared::BLD_MsgBox::Install(Scenes::Find("UI_Root/UI Canvas/90"));
  box->Show("This room will be disband when current game is completed", MsgBoxType::MESSAGE_TIP_TIMER, nullptr, nullptr,
            false, 2);
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), {1024, 768}, {2400, 1080}}) {
    SCOPED_TRACE(size.x);
    Screen::SetSize(size.x, size.y);
    const float usage = size.x * 720.f / 1280 / size.y;
    rig->AdaptScreen(usage < 1 ? ScreenAdaptType::WidthTooSmall : ScreenAdaptType::Default, usage);
    Screenshot(fmt::format("tip_box_{}", size.x));
    const Rect tip = ScreenRect(box->At("Tips/Bg")), surface = PlayingSurface();
    EXPECT_TRUE(tip.Max().y < surface.y || tip.y > surface.Max().y) << tip.y << " to " << tip.Max().y;
    EXPECT_TRUE(tip.y >= 0 && tip.x >= 0 && tip.Max().x <= size.x);
  }
}

}  // namespace
}  // namespace games::match
