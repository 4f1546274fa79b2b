// Snooker's controller: the ball on, the colours that come back, scores, concession and relief.
#pragma once

#include "games/match/flow/match_command.h"
#include "games/match/flow/match_flow.h"
#include "games/snooker/table_item.h"

namespace games::shared {
class BLD_RuleLayer;
}

namespace games::snooker {

class SNK_3D_Table;
class SNK_GameMainUI;

/// Snooker has no tutorial, so none is ever showing.
struct SNK_GuideLayer {
  static SNK_GuideLayer* Instance() { return nullptr; }
  static bool IsShowingGuide() { return Instance() != nullptr; }
};

using SNK_LogicCommand = match::MatchCommand;
using SNK_HttpLogicCommand = match::MatchHttpCommand;

class SNK_LogicMediator : public match::MatchFlow {
 public:
  explicit SNK_LogicMediator(match::MatchScene& scene);
  /// Empty unless snooker is running.
  static Ref<SNK_LogicMediator> GetInstance() { return MatchFlow::GetInstance().As<SNK_LogicMediator>(); }

  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;
  void Surrender();
  /// To the billiards lobby, unless the account is held in a game that the lobby does not know.
  void QuitGame() override;
  bool IsCueBallRestricted() const override { return Model().m_bInHandOrFreedom; }

  void CallBack_GameStart() override;
  void CallBack_BallEnterRoll(match::BallView& ball) override;
  int DraggedColorBall() const override { return iTestMoveBallID; }
  void CallBack_MoveColorBall_OnBegin() override;
  bool CallBack_MoveColorBall_OnDrag(Vec2 screenDelta) override;
  bool CallBack_MoveColorBall_OnEnd(Vec3 posNew, Vec3 posOld) override;
  int PlayerNextBallIndex() override { return Model().iPlayerNextBallIndex; }
  int TestMoveBallID() override { return iTestMoveBallID; }

  Ref<shared::BLD_RuleLayer> m_ruleLayer;
  int iTestMoveBallID = 0;  ///< A colour to drag, as a testing aid.

 private:
  Stage StageOf(int msgType) const override;
  void CheckGameRecord(int msgType, ByteView msg) const override;
  void HandleHitServer(ByteView msg) override;
  TurnOpening OpenOwnTurn(const match::HitServerDef& turn) override;
  TurnOpening OpenOtherTurn(const match::HitServerDef& turn) override;
  void HighlightBallsOn() override;
  void OnTurnShown() override;
  void CallBack_BallToPocketBottom(int ballId) override;
  void CallBack_AllBallsStop() override;
  void HandleHitResult(ByteView msg) override;

  void HandleGameStart(ByteView msg) override;
  void HandleAgainLogin(ByteView msg) override;
  void ShowHudForGame() override;
  void OnGameResult(ByteView msg) override;
  void LogGameResult(int winner, int leaveTable) const override;
  void CallBack_GameContinue(const std::string& choice) override;
  void OnTooFewCoins() override;
  void ShowRuleLayer() override;
  void HideRuleLayer() override;
  bool IsShowingGuide() override { return SNK_GuideLayer::IsShowingGuide(); }
  int ServerListGameId() const override;
  void ClearAll(bool clearGameResult) override;

  void HandleScoreInfo(const SNK_ScoreInfoDef& score);
  void HandleGameDrawServer();
  void HandleMoveColorBallInfo(const SNK_MoveColorBallInfoDef& move);
  void RemoveColorsBelowBallOn();
  void RespotBlack();
  void PutCueBallInD();
  void AddGoalBalls(int iBallID) { m_lstGoalBalls.push_back(iBallID); }
  void ClearGoalBalls() { m_lstGoalBalls.clear(); }
  /// True when a colour is on and this shot potted nothing but that colour.
  bool IsGoalIllegalColorBall() const;
  /// Puts back those of the shot's pots that do not stay down.
  void ResetAllIllegalBalls();
  /// Judged without the first contact when it is not known: the colour on stays down unless the cue ball or another
  /// ball went down with it.
  bool StaysDown(int ballId) const;
  void PutBack(int ballId);

  static SNK_TableItem& Model() { return SNK_TableItem::Instance(); }
  SNK_3D_Table& TableView() const;
  SNK_GameMainUI& Hud() const;

  std::vector<int> m_lstGoalBalls;  ///< The object balls that this shot has potted.
  bool m_bIsWhiteBallInPocket = false;
  bool m_bSetWhiteBallPosByAgainLogin = false;  ///< A snapshot has placed the cue ball, and the next turn leaves it.
};

}  // namespace games::snooker
