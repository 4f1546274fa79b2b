// The lobby's front page: the player, the menu and a card for each game.
#pragma once

#include "engine/anim/clip.h"
#include "framework/host/host_records.h"
#include "lobby/billiards/define.h"
#include "lobby/billiards/lobby_tip.h"

namespace lobby {

/// Goes on the template "bld_lobby_Layer".
class BLD_LobbyLayer : public Component {
 public:
  /// Shown or not, it asks the login server for whatever the process still lacks.
  void Show(bool bShow);
  void ShowFromRoom() { Show(true); }
  /// Moves aside, and takes no touch until the next Show.
  void HideToShowRoom();
  void RefreshMoney();
  void SetMenu(bool bShow) { m_goMenuLayer->SetActive(bShow); }

  /// The rooms and statistics have come, or never will.
  void CallBack_GetRoomInfo();
  /// Acts on what the last match has left for the lobby; at most once for each Show.
  void CheckEventBackFromGame();
  void CallBack_OnTimer(int iTimerID, int iLeft);

  void OnClick_PlayerInfo();
  void OnClick_Shop();
  void OnClick_Menu();
  void OnClick_MenuSet();
  void OnClick_MenuRule();
  void OnClick_MenuExit();
  void OnAsk_QuitGame();
  void OnClick_8Ball();
  void OnClick_Snooker();
  void OnClick_9Ball();

 private:
  enum class WaitEvent_OnShowing {
    WES_NONE,
    WES_BLOCK_GAME,     ///< The start record names a server, which is entered once the screen is in.
    WES_GET_ROOM_INFO,  ///< Rooms or statistics have been asked for.
    WES_END = 99,       ///< A game is being entered.
  };

  void OnCreate() override;
  void BindButtons();
  void AskForWhatIsMissing();
  void EnterRoomDirectly();
  void ReturnToHeldGame(const OrbelBackCocosDataDef& held);
  Routine NextDoEnterBlockServer();
  void ReportClick(BLD_Define::B_CLICK_GAME button);

  Ref<SceneObject> m_goMenuLayer;
  Ref<Text> m_textMoney;
  Ref<SceneObject> m_goDisTouchLayer;
  Ref<BLD_LobbyTip> m_tipWait9Ball;
  bool m_bWaitCheckEventBackFormGame = false;
  WaitEvent_OnShowing m_waitEvent_OnShowing = WaitEvent_OnShowing::WES_NONE;
  Ref<ClipPlayer> m_animation;
  std::string m_strClickGameRecord;  ///< A digit for each game button pressed.
};

}  // namespace lobby
