// Two seated players of either game, with a controller that notes what the screens report.
#pragma once

#include "framework/config/globe_text.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "games/eightball/game_animations.h"
#include "games/eightball/screens.h"
#include "games/eightball/table_item.h"
#include "games/match/flow/match_controller.h"
#include "games/snooker/game_animations.h"
#include "games/snooker/screens.h"
#include "games/snooker/table_item.h"
#include "net/transport/receivers.h"
#include "tests/games/shared/shared_fixture.h"

namespace games::match {

// A test calls SitDown first, then adds screens and, for a result, fills m_result and calls
// StoreResult before the screen is shown. Reports from the screens gather in the listener until
// TakeReports.
class ScreensTest : public shared::SharedTest {
 protected:
  using Reports = std::vector<std::string>;
  enum class Game { EightBall, Snooker };

  /// Ada is the own player, on the server's seat 0.
  void SitDown(Game game) {
    // The helpers below pick their classes and message type by this flag, so before SitDown they
    // would give the eight-ball ones.
    m_snooker = game == Game::Snooker;
    if (m_snooker) {
      GdUtil::Init<FactoryPlayerNode, snooker::SNK_TableItem, FactoryGlobalParams>();
    } else {
      GdUtil::Init<FactoryPlayerNode, eightball::EB_TableItem, FactoryGlobalParams>();
    }
    LoadLabels({"match", m_snooker ? "snooker" : "8ball"});
    for (const char* atlas : {"common_ui", "A_Game_FaceAniIcon_ui_res", "8ball_PlayerDetail_ui_res"}) {
      UISpriteAtlas::AddSpriteAtlas(AssetsHelper::Get<SpriteAtlas>(atlas));
    }
    // The name holds a game id and a language: 1009 and 1 for eight-ball, 37 and 1 for snooker.
    AG_GameText::ReadTextFromFile(m_snooker ? "game_text_37_1" : "game_text_1009_1");
    m_listener->BecomeInstance(m_canvas);
    // Messages go through this dispatcher, while game starts and props arrive as controller
    // callbacks; the one listener takes both, so their order is kept in one list.
    InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(m_listener);

    MatchTable& table = MatchTable::Instance();
    table.MyServerTablePos = 0;
    table.BasePoint = 1000;
    for (const int seat : {0, 1}) {
      const auto player = table.AddPlayerNode(seat);
      player->ServerTablePos = seat;
      // Gives 12345678 and 12345679, the ids that tests pass to SetPlayerRegame and expect on the
      // cards.
      player->iUserID = 12345678 + seat;
      // The second name is long enough to be cut to "Maxi...".
      player->szNickName = seat == 0 ? "Ada" : "Maximilian";
      player->szShowUrl = seat == 0 ? "4" : "7";
      player->iMoney = 1'204'567;
    }
  }

  template <class T>
  Ref<T> AddLayer() {
    return SceneObject::Create("Layer", m_canvas)->Add<T>();
  }
  Ref<ResultScreens> AddResultScreens() {
    if (m_snooker) return AddLayer<snooker::SNK_GameResultManage>();
    return AddLayer<eightball::EB_GameResultManage>();
  }
  Ref<PlayerCard> PlaceCard() {
    if (m_snooker) return Place<snooker::SNK_PlayerDetailLayer>("snk_GameUserInfo_Layer");
    return Place<eightball::EB_PlayerDetailLayer>("8ball_GameUserInfo_Layer");
  }

  /// As the controller does. `winner` is a seat of the server's, or -1; a loss type means an end on a foul.
  void StoreResult(int winner, int lossType = 0, std::optional<GameResultExTipDef> tips = {}) {
    MatchTable& table = MatchTable::Instance();
    m_result.cWinPos = table.SeatToWire(winner);
    m_result.cLossType = static_cast<int8_t>(lossType);
    m_result.cEndWithFoul = lossType != 0;
    m_result.cIfHaveTips = tips.has_value();
    Bytes& message = table.m_msgResult_orgMsg;
    // Assigning drops the previous message with its tips; the new tips follow the result as raw
    // bytes, announced by cIfHaveTips.
    message = m_snooker ? XConvert::ToByte(snooker::SNK_GameResultServerDef{m_result})
                        : XConvert::ToByte(eightball::EB_GameResultServerDef{m_result});
    if (tips) std::ranges::copy(XConvert::ToByte(*tips), std::back_inserter(message));
  }

  static bool Visible(Ref<Component> screen, std::string_view path) { return screen->At(path)->IsActive(); }
  /// Empty while it is hidden.
  static std::string Shown(Ref<Component> screen, std::string_view path) {
    return Visible(screen, path) ? TextAt(screen, path) : "";
  }
  static bool HasSprite(Ref<Component> screen, std::string_view path, const std::string& sprite) {
    // A null sprite here would equal that of an image without one, so testing wanted first turns a
    // missing sprite into a failure.
    const auto wanted = UISpriteAtlas::GetSprite(sprite);
    return wanted && screen->At<Image>(path)->GetSprite() == wanted;
  }
  // Empties the list, so the next call returns just what came in between.
  Reports TakeReports() { return std::exchange(m_listener->reports, {}); }

  // Kept between results: StoreResult overwrites the winner, the loss type and the flags for foul
  // and tips, while money and runs stay as the test left them.
  GameResultServerDef m_result;

 private:
  struct Listener : MatchController, IHandleMsgDispatcher {
    void CallBack_GameStart() override { reports.push_back("start"); }
    void CallBack_SendFaceAni(int prop, int seat) override {
      reports.push_back(fmt::format("prop {} at {}", prop, seat));
    }
    void HandleInteralMsgDispatcher(const std::string& type, const MsgContent& content) override {
      reports.push_back(type);
      // Content is appended to the type just pushed, giving "show_level_up_ani 500" for a number.
      if (const auto* text = content.Find<std::string>()) reports.back() += " " + *text;
      if (const auto* coins = content.Find<int64_t>()) reports.back() += fmt::format(" {}", *coins);
    }
    void HandleMsgDispatcher(int, ByteView) override {}
    const std::string& GetKey() const override { return key; }

    std::string key = "screens";
    Reports reports;
  };

  std::shared_ptr<Listener> m_listener = std::make_shared<Listener>();
  bool m_snooker = false;
};

}  // namespace games::match
