/*
 * Runs an eight-ball match: it takes the server's messages and the physics' callbacks, updates the
 * table model, and then has the HUD, the 3D view and the effects follow. MatchFlow does the shared
 * work, and the overrides here add groups, runs of pots and private rooms. A turn message sets the
 * groups and the break's pots; each ball reaching a pocket is then counted against them, and when
 * all balls stop the shot is ended. The model is updated before the views, because they read from
 * it.
 */
#include "games/eightball/logic_mediator.h"

#include "framework/config/globe_text.h"
#include "framework/state/globe_data.h"
#include "games/eightball/game_animations.h"
#include "games/eightball/hud.h"
#include "games/eightball/rule_layer.h"
#include "games/eightball/tutorial/guide_layer.h"
#include "games/match/flow/views.h"
#include "physics/eight_ball_physics.h"

namespace games::eightball {
namespace {

using State = match::WhiteBallState;

/// Lines of the game's texts.
enum GameText {
  // The values are line numbers in the game's texts, so they can't be renumbered freely. The turn
  // openings below use 0 where no line is to be shown.
  kOwnBallBehindLine = 2,
  kOwnBallInHand = 3,
  kOwnRunGoesOn = 4,
  kOwnTurn = 5,
  kOtherTurn = 6,
  kOtherBallInHand = 7,
  kTimeOutCount = 8,
  kOwnGroupIsSmall = 9,
  kOwnGroupIsBig = 10,
  kOwnTurnOtherwise = 13,
  kOwnBallInHandOtherwise = 24,
};

// A full run is the seven balls of a group and then the winning ball.
constexpr int kCleanTableRun = 8;
constexpr int kKickOutQuietly = 100;

}  // namespace

EB_LogicMediator::EB_LogicMediator(match::MatchScene& scene)
    : MatchFlow(scene, {"EB_LogicMediator", "EN_8ball_btn_yellow_yes_dialog", kTimeOutCount}) {}

bool EB_LogicMediator::IsPrivateRoom() { return GlobeData::GetInstance().IsFdGame(); }

EB_GameMainUI& EB_LogicMediator::Hud() const { return *m_gameMainUI.As<EB_GameMainUI>(); }

void EB_LogicMediator::HandleNetMsg(int msgType, ByteView msg, const std::string& key) {
  // Once the match has to be left, later messages are dropped, so they can't change a table that
  // is being given up.
  if (MustQuitType != match::QuitType::QT_NONE) return;
  if (msgType == EB_FactoryMessage::EarlyDisbandResMsgType) {
    HandleEarlyDisbandRes(XConvert::ToObject<EbEarlyDisbandRes>(msg).Status);
  } else if (msgType == EB_FactoryMessage::FDTableHistoryResultNoticeMsgType) {
    HandleHistoryResultNotice(XConvert::ToObject<EbHistoryResultNotice>(msg));
  } else {
    MatchFlow::HandleNetMsg(msgType, msg, key);
  }
}

EB_LogicMediator::Stage EB_LogicMediator::StageOf(int msgType) const {
  // Both messages belong to private rooms, so they get that stage instead of the one the base
  // class would choose.
  const bool ofRooms = msgType == EB_FactoryMessage::EarlyDisbandResMsgType ||
                       msgType == EB_FactoryMessage::FDTableHistoryResultNoticeMsgType;
  return ofRooms ? Stage::PrivateRoom : MatchFlow::StageOf(msgType);
}

void EB_LogicMediator::CheckGameRecord(int msgType, ByteView msg) const {
  switch (msgType) {
    case EB_FactoryMessage::EB_GAME_START_SERVER_MSG:
      CheckGameStart<EB_GameStartServerDef>(msg);
      // The notice is read from the same bytes as the start itself, under the same condition as in
      // HandleGameStart. The two tests must stay alike, or a message would be used without having
      // been checked.
      if (StartsRoomClock()) XConvert::CheckWhole<EbFdGameStartNotice>(msg);
      return;
    case EB_FactoryMessage::EB_HIT_SERVER_MSG: {
      const auto turn = XConvert::ToObject<EB_HitServerDef>(msg);
      CheckSeat(turn.cTableNumExtra);
      CheckSeat(turn.cPlayerOfSmallNumBall, true);
      // A new rack uses the ball order already held by the model, so that order is checked here,
      // and just when the turn asks for a reset.
      if (turn.cResetBalls == 1) CheckRack(Model().m_startBallIndexArray);
      return;
    }
    case AG_FactoryMessage::GAME_AGAIN_LOGIN_MSG:
      return CheckSeat(CheckAgainLogin<EB_GameAgainLoginExtraDef>(msg).cPlayerOfSmallNumBall, true);
    case EB_FactoryMessage::EarlyDisbandResMsgType:
      return XConvert::CheckWhole<EbEarlyDisbandRes>(msg);
    case EB_FactoryMessage::FDTableHistoryResultNoticeMsgType:
      return XConvert::CheckWhole<EbHistoryResultNotice>(msg);
    default:
      return MatchFlow::CheckGameRecord(msgType, msg);
  }
}

void EB_LogicMediator::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  if (msgType == EB_GameDefine::CLICK_DISBAND && MustQuitType == match::QuitType::QT_NONE) return TryDisband();
  MatchFlow::HandleInsideMsg(msgType, content);
}

void EB_LogicMediator::HandleHitServer(ByteView msg) {
  const auto turn = XConvert::ToObject<EB_HitServerDef>(msg);
  EB_TableItem& table = Model();
  BeginTurn(turn);
  table.m_iPlayerIndexOfSmallNumBalls = table.SeatFromWire(turn.cPlayerOfSmallNumBall);
  table.m_bLastShootBreak = turn.cLastShootBreakInfo & turn.kLastShotWasBreak;
  // The pots count only if the last shot was the break; otherwise both numbers are 0. The low
  // three bits hold the small balls and the next three the big ones: with 17 in those six bits, 17
  // & 7 is 1 small ball and 17 >> 3 & 7 is 2 big ones.
  const int pottedOnBreak = table.m_bLastShootBreak ? turn.cLastShootBreakInfo : 0;
  table.m_iSmallBallPotNumAfterBreak = pottedOnBreak & 7;
  table.m_iBigBallPotNumAfterBreak = pottedOnBreak >> 3 & 7;
  // False for the break and for a restricted cue ball. AssignGroups refuses to give out groups
  // while this is false.
  table.m_bFirstRealShoot = turn.cWhiteBallState != State::kBreak && turn.cWhiteBallState != State::kInHandRestricted;
  // The model, the physics and the 3D scene all start the new rack before the HUD is refreshed and
  // the turn begins, so that both see the new balls.
  if (turn.cResetBalls == 1) {
    table.m_iTotalShootCount = 0;
    table.OneGameReset(true);
    Physics().OneGameRestart(table.m_startBallIndexArray);
    m_3DScene->OneGameStart();
  }
  Hud().RefreshPlayerBallInfo();
  StartTurn(turn, !table.m_bFirstRealShoot);
}

EB_LogicMediator::TurnOpening EB_LogicMediator::OpenOwnTurn(const match::HitServerDef& turn) {
  switch (turn.cWhiteBallState) {
    case State::kBreak:
      return {0, true};
    case State::kInHandRestricted:
      return {kOwnBallBehindLine, true};
    case State::kInHandAnywhere:
      return {turn.cHitState == 1 ? kOwnBallInHandOtherwise : kOwnBallInHand, true};
    default:
      // A run takes precedence over the hit state: with cComboNum 3 and cHitState 1 the text is
      // still the one for a run that goes on.
      return {turn.cComboNum > 1 ? kOwnRunGoesOn : turn.cHitState == 1 ? kOwnTurnOtherwise : kOwnTurn};
  }
}

EB_LogicMediator::TurnOpening EB_LogicMediator::OpenOtherTurn(const match::HitServerDef& turn) {
  switch (turn.cWhiteBallState) {
    case State::kBreak:
      return {};
    case State::kInHandRestricted:
      return {kOtherTurn};
    case State::kInHandAnywhere:
      return {kOtherBallInHand};
    default:
      // A run of two or more by the other player passes without a text, so their turn is not
      // announced again after each pot.
      return {turn.cComboNum < 2 ? kOtherTurn : 0};
  }
}

void EB_LogicMediator::HighlightBallsOn() {
  // While the table is open there is no group to point out.
  if (!Model().IsDiffBall()) return;
  for (const int id : Model().BallsOn()) View()->SetBallCanShooted(id);
}

void EB_LogicMediator::CallBack_BallToPocketBottom(int ballId) {
  // Balls that don't count as object balls end here and reach neither the pocket count nor the
  // run.
  if (!Model().IsHitedBall(ballId)) return;
  // Comes first, because the next line passes on the model's number of pocketed balls, which has
  // to include this one.
  Model().SetBallIntoPocket(ballId);
  View()->SetBallIntoPocket(ballId, true, Model().InPocketBallNum());
  Hud().SetBallIntoPocket(ballId);
  CountPot(ballId);
}

void EB_LogicMediator::CountPot(int ballId) {
  EB_TableItem& table = Model();
  // Holds the run before this ball. It stays empty if the pot doesn't count, and then neither the
  // run nor an effect changes.
  std::optional<int> run;
  if (!table.IsDiffBall()) {
    run = AssignGroups(ballId);
  } else if (table.IsOneShootFirstHitingLegal()) {
    // A pot counts after a legal first hit, for a ball of the shooter's own group. The winning
    // ball counts if it was hit first and may already be potted.
    const bool ofOwnGroup =
        table.IsPlayerHitSmall(table.m_iNowShootPlayer) ? table.IsSamllNumBall(ballId) : table.IsBigNumBall(ballId);
    const bool wins = table.IsWinBall(ballId) && table.IsOneShootFirstHitingWinBall() && table.Is8CanIntoPocket();
    if (ofOwnGroup || wins) run = table.m_iBallPotComboNum;
  }
  if (!run) return;
  // A run of 1 becomes 2 and shows the first combo, while 7 becomes 8 and shows the cleared table
  // instead. A single pot has no effect.
  table.m_iBallPotComboNum = *run + 1;
  const auto animations = m_gameAniLayer.As<EB_GameAniLayer>();
  if (table.m_iBallPotComboNum == kCleanTableRun) {
    animations->ShowAniCleanTable();
  } else if (table.m_iBallPotComboNum > 1) {
    animations->ShowAniCombo(table.m_iBallPotComboNum);
  }
}

std::optional<int> EB_LogicMediator::AssignGroups(int ballId) {
  EB_TableItem& table = Model();
  // A pot settles the groups if the ball first hit was of the same group: hitting a small ball and
  // potting a big one leaves the table open.
  const bool small = table.IsSamllNumBall(ballId) && table.IsOneShootFirstHitingSmallBall();
  const bool big = table.IsBigNumBall(ballId) && table.IsOneShootFirstHitingBigBall();
  if (!table.m_bFirstRealShoot || (!small && !big)) return std::nullopt;
  // The seats are 0 and 1, so 1 minus the shooter is the opponent. If seat 0 pots a big ball, seat
  // 1 gets the small ones.
  table.m_iPlayerIndexOfSmallNumBalls = small ? table.m_iNowShootPlayer : 1 - table.m_iNowShootPlayer;
  Hud().RefreshPlayerBallInfo();
  ShowTip(AG_GameText::GetText(table.IsPlayerHitSmall(table.MyServerTablePos) ? kOwnGroupIsSmall : kOwnGroupIsBig));
  // Right after a break, the balls of the chosen group that fell on it belong to the run. With two
  // small ones down on the break, a small ball now returns 2, and CountPot makes it 3.
  if (!table.m_bLastShootBreak) return table.m_iBallPotComboNum;
  return small ? table.m_iSmallBallPotNumAfterBreak : table.m_iBigBallPotNumAfterBreak;
}

void EB_LogicMediator::CallBack_AllBallsStop() {
  // In the tutorial a finished shot leads to the next step, and the normal end of a shot is
  // skipped.
  if (IsShowingGuide()) return EB_GuideLayer::Instance()->ShowNextStep();
  physics::EightBallPhysics::Instance()->CheckAndResetBallMass();
  Hud().RefreshPlayerBallInfo();
  EndShot();
}

// True in a private room whose end time is still 0, which is the case until its first game starts.
bool EB_LogicMediator::StartsRoomClock() {
  const auto& room = Model().FdTableDetail;
  return room && room->EndTime == 0;
}

void EB_LogicMediator::HandleGameStart(ByteView msg) {
  // Must come before StartGame, so that the HUD finds the end time when it is shown. Setting it
  // also makes StartsRoomClock false, so later games in the room keep the same end.
  if (StartsRoomClock()) Model().FdTableDetail->EndTime = XConvert::ToObject<EbFdGameStartNotice>(msg).EndTime;
  Model().m_msgGameStart = XConvert::ToObject<EB_GameStartServerDef>(msg);
  StartGame(Model().m_msgGameStart);
}

void EB_LogicMediator::ShowHudForGame() {
  Hud().Show();
  // Has to follow Show, which brings back the private room's banner that this call hides.
  Hud().OnGameStart();
}

void EB_LogicMediator::HandleAgainLogin(ByteView msg) {
  ByteReader reader(msg);
  // The reader stays behind the snapshot, where the balls' poses follow. ApplyPoses goes on from
  // there, so this must be read first.
  const auto snapshot = XConvert::ToObject<EB_GameAgainLoginExtraDef>(reader);
  EB_TableItem& table = Model();
  BeginRestore(snapshot);
  table.m_msgGameAgainExtra = snapshot;
  table.m_iPlayerIndexOfSmallNumBalls = table.SeatFromWire(snapshot.cPlayerOfSmallNumBall);
  table.m_bFirstRealShoot = snapshot.cIfFristRealShoot == 1;

  // The cue ball has three cases: the player was moving it and it goes back to the sent position,
  // it is in hand and is kept out of sight, or neither applies and it is restored with the other
  // balls.
  const bool placed = snapshot.cIfWhiteBallFreeMove == 1;
  const bool played = snapshot.iTotalShootCount > 0;
  if (placed) {
    PlaceCueBall({snapshot.f2WhiteBallPos[0], Physics().BallHeight(), snapshot.f2WhiteBallPos[1]});
  } else if (played && !table.m_bFirstRealShoot) {
    PlaceCueBall({0, -10000, 0});  // The coming turn brings it back, behind the head string.
  }
  // The flag is true just where neither branch above has placed the cue ball.
  if (played) ApplyPoses(reader, !placed && table.m_bFirstRealShoot);
  RestoreCue(snapshot);
}

void EB_LogicMediator::HandleGameInfoRes(const GameInfoResDef& info) {
  // This message may bring the news of who owns the room, so the menu is chosen again. An unknown
  // type is logged and still passed on.
  Hud().RenderMenu();
  if (info.ResType < GameInfoNotifyType::Normal || info.ResType > GameInfoNotifyType::SitDown) {
    Log::Error("no such notify type: [{}] should be handled", info.ResType);
  }
  MatchFlow::HandleGameInfoRes(info);
}

void EB_LogicMediator::ShowWaiting() { IsPrivateRoom() ? Hud().Show() : MatchFlow::ShowWaiting(); }

void EB_LogicMediator::PrepareRegame() {
  if (!IsPrivateRoom()) return MatchFlow::PrepareRegame();
  const auto other = Model().LocalPlayer<EB_PlayerNode>(0);
  // A player who went offline is taken out before the HUD is shown, so the room counts as waiting
  // and offers the invitation again.
  if (other && other->isOffline) Model().SubPlayerNode(other->ServerTablePos);
  Hud().Show();
}

// A private room has no matching screen to report back, so the HUD does it after its short wait.
void EB_LogicMediator::PlayStartAnimation() { IsPrivateRoom() ? Hud().StartGame() : MatchFlow::PlayStartAnimation(); }

void EB_LogicMediator::OnSeatChanged(int localSeat, bool taken) {
  if (!IsPrivateRoom() || !Hud().IsShow()) return;
  if (taken) {
    Hud().RefreshPlayer(localSeat);
  } else if (Model().GameState != A_GAME_START) {
    Hud().ClearPlayer(localSeat);
    Hud().ShowUIByGameMode();
  }
}

void EB_LogicMediator::ShowRuleLayer() {
  if (m_ruleLayer) m_ruleLayer->Show(GlobeData::GetInstance().GetOrbelUserLoginData().iGameID);
}

void EB_LogicMediator::HideRuleLayer() {
  if (m_ruleLayer) m_ruleLayer->Hide();
}

bool EB_LogicMediator::HandleKickOutServer(int result) {
  // This result closes the connection without going through the base class's handling; all others
  // are left to it.
  if (result != kKickOutQuietly) return MatchFlow::HandleKickOutServer(result);
  InsideMsgUtil::SendInsideMsg(EB_GameDefine::CLOSE_CONNECT);
  return false;
}

}  // namespace games::eightball
