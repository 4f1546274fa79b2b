// The panel with the player's name, money, game count and win rate.
#pragma once

#include "engine/canvas/text/text.h"
#include "lobby/prelude.h"

namespace lobby {

/// Goes on the template "bld_lobby_player_info", and hides that.
class BLD_LobbyPlayerInfo : public Component {
 public:
  void Show();
  void Hide() { GetObject().SetActive(false); }
  /// Eight-ball and snooker together.
  void RefreshGameInfo();
  void OnClick_Close();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void RefreshMoney();

  Ref<Text> m_textAllGameNum, m_textWinRate, m_textMoney;
};

}  // namespace lobby
