// Joins the lobby's screens to one another, to the login server's answers and to the ways out.
#pragma once

#include "games/shared/panels/rule_layer.h"
#include "games/shared/panels/set_layer.h"
#include "lobby/billiards/lobby_layer.h"
#include "lobby/billiards/lobby_player_info.h"
#include "lobby/billiards/room_list_layer.h"
#include "net/transport/receivers.h"

namespace lobby {

class Answer;

/// The lobby keeps no protocol state.
class BLD_HttpLogic : public IGameLogicCommand {
 public:
  void HandleNetMsg(int, ByteView, const std::string&) override {}
  void HandleInsideMsg(const std::string&, const MsgContent&) override {}
  void UpdateFiftyMs() override {}
};

class BLD_LogicMediator : public IGameLogicMediator {
 public:
  static std::shared_ptr<BLD_LogicMediator> GetInstance();
  /// One that a pump still holds ignores its messages from then on.
  static void DestoryInstance();
  static bool IsBilliardsGame(int iGameID);

  void ShowLobby() { m_lobbyMainUI->Show(!BDirectEnterRoom); }
  void ShowRoomList(int iGameID);
  void QuitRoomList();
  void ShowSet() { m_setLayer->Show(); }
  void ShowPlayerInfo() { m_playerInfoLayer->Show(); }
  void ShowRule(int iGameID);

  /// Notes where the next match is played.
  static void ChooseRoom(const HttpServerInfo& server, const HttpRoomTypeInfo& room);
  /// Makes it the start record's game, and changes to its scene.
  void EnterGame(int iGameID);
  static void QuitGame();
  /// So that the host can offer its shop.
  static void QuitGameWithNoMoney();
  static void Report(BLD_Define::BHV behaviour, int button = 0, const std::string& clicks = {});

  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;
  void UpdateFiftyMs() override {}

  Ref<BLD_LobbyLayer> m_lobbyMainUI;
  Ref<BLD_RoomListLayer> m_roomListLayer;
  Ref<BLD_LobbyPlayerInfo> m_playerInfoLayer;
  Ref<BLD_SetLayer> m_setLayer;
  Ref<BLD_RuleLayer> m_ruleLayer;
  bool BDirectEnterRoom = true;  ///< The front page stays hidden, and the player is taken straight into a room.

 private:
  bool IsCurrent() const;
  void TakeRooms(Answer& answer);
  void TakeStatistics(Answer& answer);
  void TakeOnlineCounts(Answer& answer);
  void FinishWaiting();
  /// The lobby is of no use without its rooms and statistics.
  void GiveUp(const std::string& reason);
};

}  // namespace lobby
