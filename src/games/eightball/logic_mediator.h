// Eight-ball's controller: groups, runs of pots, the re-rack, and the branches of private rooms.
#pragma once

#include "games/eightball/table_item.h"
#include "games/match/flow/match_command.h"
#include "games/match/flow/match_flow.h"

namespace games::eightball {

class EB_GameMainUI;
class EB_RuleLayer;
class EbFdHistoryResultPage;
class EbFdSharePopUp;
class EbFdTableInfoPopUp;

using EB_LogicCommand = match::MatchCommand;
using EB_HttpLogicCommand = match::MatchHttpCommand;

class EB_LogicMediator : public match::MatchFlow {
 public:
  explicit EB_LogicMediator(match::MatchScene& scene);
  /// Empty unless eight-ball is running.
  static Ref<EB_LogicMediator> GetInstance() { return MatchFlow::GetInstance().As<EB_LogicMediator>(); }

  bool IsCueBallRestricted() const override { return !Table().m_bFirstRealShoot; }

  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;

  // In tutorial/guide_flow.cpp
  bool IsShowingGuide() override;
  bool AllowsControl(const std::string& target, const std::string& event, float power) override;
  void ShowByGuideStep(int step);
  void ShowGuideEnd();

  // In private_room/room_flow.cpp
  void CallBack_GameStart() override;
  void ShowRoomInfo() override;
  void ShowRoomShare() override;
  void TryDisband();
  void HandleEarlyDisbandRes(int status);
  void HandleHistoryResultNotice(const EbHistoryResultNotice& notice);

  // Only in a private room
  Ref<EbFdHistoryResultPage> WinResultPage, LostResultPage;
  Ref<EbFdTableInfoPopUp> FdTableInfoPopUp;
  Ref<EbFdSharePopUp> FdSharePopUp;

  Ref<EB_RuleLayer> m_ruleLayer;  ///< May be missing from the content.

 private:
  Stage StageOf(int msgType) const override;
  void CheckGameRecord(int msgType, ByteView msg) const override;
  /// The start of a private room's first game carries when the room closes.
  static bool StartsRoomClock();
  void HandleHitServer(ByteView msg) override;
  TurnOpening OpenOwnTurn(const match::HitServerDef& turn) override;
  TurnOpening OpenOtherTurn(const match::HitServerDef& turn) override;
  void HighlightBallsOn() override;
  void OnShot() override { Model().CheckCan8IntoPocket(); }
  void CallBack_BallToPocketBottom(int ballId) override;
  void CallBack_AllBallsStop() override;

  void HandleGameStart(ByteView msg) override;
  void HandleAgainLogin(ByteView msg) override;
  void ShowHudForGame() override;
  void OnTooFewCoins() override { WarnAndQuit(Tips::lackOfGoldRecharge, match::QuitType::QT_QUIT_GAME); }

  void HandleGameInfoRes(const GameInfoResDef& info) override;
  void ShowWaiting() override;
  void PrepareRegame() override;
  void PlayStartAnimation() override;
  void OnSeatChanged(int localSeat, bool taken) override;
  void ShowRuleLayer() override;
  void HideRuleLayer() override;
  bool HandleKickOutServer(int result) override;
  void CallBackAuthenResOK() override { Log::Info("auth success"); }
  void HandleServiceReloadNotice() override {}

  void CountPot(int ballId);
  /// Gives the run that the pot starts from; nothing when it decides no groups.
  std::optional<int> AssignGroups(int ballId);
  static bool IsPrivateRoom();
  static EB_TableItem& Model() { return EB_TableItem::Instance(); }
  EB_GameMainUI& Hud() const;
};

}  // namespace games::eightball
