// A racked table with two players, the HUD and the shot controls, put together as the scene does it.
#pragma once

#include "engine/audio/sound.h"
#include "engine/host/host.h"
#include "framework/config/globe_text.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/sound_factory.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/state/globe_data.h"
#include "games/eightball/hud.h"
#include "games/eightball/table_item.h"
#include "games/snooker/hud.h"
#include "games/snooker/table_item.h"
#include "net/util/transform_util.h"
#include "tests/games/table/table_test.h"

namespace games::match {

/// Notes what the HUD reports. A dragged ball moves a millimetre for each pixel.
struct HudController : NotingController {
  void HandleInteralMsgDispatcher(const std::string& type, const MsgContent& content) override {
    Note("{}{}", type, Describe(content));
  }
  void HandleInsideMsg(const std::string& type, const MsgContent& content) override {
    // The prefix keeps a message that came this way apart from one of the same type that came
    // through HandleInteralMsgDispatcher.
    Note("direct {}{}", type, Describe(content));
  }
  bool AllowsControl(const std::string& target, const std::string& event, float power) override {
    // Noted before the answer is worked out, so a refused control is reported as well.
    Note("{} {} {:.2f}", target, event, power);
    return event != refusedEvent;
  }
  void CallBack_ShowBallSideOK() override { Note("spin shown"); }
  void CallBack_GameStart() override { Note("game start"); }
  void ShowPlayerDetailInfo(int localSeat) override { Note("card {}", localSeat); }
  void ShowRoomInfo() override { Note("room info"); }
  void ShowRoomShare() override { Note("room share"); }

  void CallBack_MoveWhiteBall_OnBegin() override { Note("picked up"); }
  // Needs a target ball on the touch layer, since it is dereferenced unchecked. The ball moves
  // even when the place is not free; only the answer differs.
  bool CallBack_MoveWhiteBall_OnDrag(Vec2 delta) override {
    SceneObject& ball = *m_ballMoveTouchLayer->TargetBall();
    // Positions are in metres: a drag of 250 pixels adds 0.25, and the zero height leaves the ball
    // at the level it had.
    ball.SetPosition(ball.Position() + physics::AtHeight(delta / 1000.f, 0));
    return placeIsFree;
  }
  bool CallBack_MoveWhiteBall_OnEnd(Vec3 to, Vec3 from) override {
    // Rounded to whole millimetres, so a ball put down 0.25 from its start notes "put down 250 mm
    // away".
    Note("put down {:.0f} mm away", 1000 * glm::distance(to, from));
    return placeIsFree;
  }
  int DraggedColorBall() const override { return colorBall; }
  void CallBack_MoveColorBall_OnBegin() override { Note("colour picked up"); }
  bool CallBack_MoveColorBall_OnEnd(Vec3, Vec3) override { return true; }

  // Brings its own leading space, so callers join it straight to the type: 0.5 gives " 0.50", the
  // text abc gives " 'abc'", and empty content adds nothing. Content that is neither empty nor a
  // float is read as a string.
  static std::string Describe(const MsgContent& content) {
    if (const float* number = content.Find<float>()) return fmt::format(" {:.2f}", *number);
    return content.IsEmpty() ? "" : fmt::format(" '{}'", content.As<std::string>());
  }

  // Compared with the event alone, so the event is refused whatever its target.
  std::string refusedEvent;
  // Answers both the drag and the put-down of the cue ball.
  bool placeIsFree = true;
  int colorBall = 0;
};

// A test calls OpenHud or StartTurn before any other helper that reads the HUD, because the
// references below are filled there.
class HudTest : public TableTest {
 protected:
  using Notes = std::vector<std::string>;
  static constexpr int kOwnUser = 7;

  /// The own player has the server's seat 0.
  void OpenHud(Game game) {
    Open(game);
    Host::Provide("com.base.AndroidApi", "GetSelfAppVersion", [](Arguments) { return Value("1.0"); });
    if (game == Game::Snooker) {
      GdUtil::Init<FactoryPlayerNode, snooker::SNK_TableItem, FactoryGlobalParams>();
      AssetUtil::SetAsset("texts", std::make_shared<TextAsset>("texts", std::string(24, '\n') + "Highest break: {0}"));
      AG_GameText::ReadTextFromFile("texts");
    } else {
      GdUtil::Init<FactoryPlayerNode, eightball::EB_TableItem, FactoryGlobalParams>();
    }
    Model().MyServerTablePos = 0;
    Model().BasePoint = 2500;
    SeatPlayer(0, "Maximilian Webb", 1'204'567);
    SeatPlayer(1, "Priya", 86'500);

    SoundFactory::GetInstance()->SetAssetType(AssetUtil::kSceneAssets);
    // Listening starts before the HUD is built, so sounds started while it opens are in the list
    // too.
    Audio::Started().Add(scene, [this](SoundSource& source) { heard.push_back(source.GetSound()->Name()); });
    match = std::make_shared<HudController>();
    match->m_3DScene = scene;
    match->BecomeInstance(scene);
    InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(match);

    // The controller and the fixture share one drag area, so a target set through `drag` is the
    // ball that the controller moves.
    match->m_ballMoveTouchLayer = drag = Place("8ball_BallMove", 0)->At("BallMoveTouchPanel")->Add<BallDragArea>();
    if (game == Game::Snooker) {
      hud = snookerHud = Place("snk_GameMain_UI", 0)->Add<snooker::SNK_GameMainUI>();
    } else {
      // Only the reference of the opened game is assigned. A test that opens both games in turn
      // keeps the earlier one in the other reference.
      hud = poolHud = Place("8ball_GameMain_UI", 0)->Add<eightball::EB_GameMainUI>();
    }
    match->m_ballSideLayer = spin = Place("8ball_SetBallSide_Layer", 50)->Add<SpinPanel>();
    RunFrame();
  }

  /// Up to the own player's turn.
  void StartTurn(Game game) {
    OpenHud(game);
    hud->Show();
    Aim({1, 0});
    hud->ShowShootController(true);
    RunFrame();
  }

  // The layer is the name of a child of the canvas: 50 looks up "UI_Root/UI Canvas/50", so the
  // scene must be open by then.
  static Ref<SceneObject> Place(const std::string& key, int layer) {
    const Ref<SceneObject> object = AssetsHelper::Get<SceneObject>(key);
    TransformUtil::setChildParent(Scenes::Find(fmt::format("UI_Root/UI Canvas/{}", layer)), object);
    return object;
  }

  static MatchTable& Model() { return MatchTable::Instance(); }

  static void SeatPlayer(int serverSeat, const std::string& name, int64_t money) {
    const auto player = Model().AddPlayerNode(serverSeat);
    // Seat 0 gets user 7, the own user, and seat 1 gets user 8.
    player->iUserID = kOwnUser + serverSeat;
    player->szNickName = name;
    player->szShowUrl = std::to_string(3 + 5 * serverSeat);
    player->iMoney = money;
  }

  // Takes a local seat, unlike SeatPlayer, and fits only a table opened for snooker.
  static snooker::SNK_PlayerNode& SnookerPlayer(int localSeat) {
    return *Model().LocalPlayer<snooker::SNK_PlayerNode>(localSeat);
  }

  /// One that the own player owns, where each pays 5.
  static eightball::EbFdTableDetail& EnterPrivateRoom() {
    OrbelUserLoginDataDef& login = GlobeData::GetInstance().GetOrbelUserLoginData();
    login.iGameID = 2009;
    login.iUserID = kOwnUser;
    eightball::EbFdGameInfoRes info;
    info.OwnerUserId = kOwnUser;
    info.TableCode = 480913;
    info.CostUnit = 5;
    // A rule needs six values between its commas.
    info.RoomRule = "2,2500,30,1,0,0";
    UISpriteAtlas::AddSpriteAtlas(AssetsHelper::Get<SpriteAtlas>("8ball_Fd_Mode"));
    // The reference is to the detail that the table item holds, so a test can go on to change it,
    // as with EndTime.
    return eightball::EB_TableItem::Instance().FdTableDetail.emplace(info);
  }

  void ClickOn(std::string_view path) { Click(hud->At(path)); }
  bool Showing(std::string_view path) const { return hud->At(path)->IsActive(); }
  std::string TextAt(std::string_view path) const { return hud->At<Text>(path)->GetText(); }
  bool HasPicture(std::string_view path, const std::string& sprite) const {
    return Showing(path) && hud->At<Image>(path)->GetSprite() == UISpriteAtlas::GetSprite(sprite);
  }
  // Empties the notes, so each call returns what came since the last one.
  Notes Reported() { return std::exchange(match->notes, {}); }
  // Empties the whole list, not just the matches: after asking for one sound, asking for another
  // counts only what started in between. A name counts when it ends with `sound`.
  int TimesHeard(std::string_view sound) {
    return static_cast<int>(
        std::ranges::count_if(std::exchange(heard, {}), [&](auto& name) { return name.ends_with(sound); }));
  }

  std::shared_ptr<HudController> match;
  Ref<Hud> hud;
  Ref<eightball::EB_GameMainUI> poolHud;
  Ref<snooker::SNK_GameMainUI> snookerHud;
  Ref<SpinPanel> spin;
  Ref<BallDragArea> drag;
  std::vector<std::string> heard;
};

}  // namespace games::match
