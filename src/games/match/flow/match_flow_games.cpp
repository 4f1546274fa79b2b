// Seats, the start of a game, its restoration after a reconnect, its result, and what follows.

#include "framework/state/globe_data.h"
#include "games/match/flow/match_flow.h"
#include "games/match/flow/views.h"
#include "games/shared/loading_layer.h"
#include "games/shared/player_node.h"

namespace games::match {
namespace {

/// The framework's records count seats from 1 in every game.
int ServerSeat(int tableNumExtra) { return tableNumExtra - 1; }

// Called when a seat answer or a snapshot ends the wait. There may be no loading layer at that
// moment, hence the check.
void CloseWaitingScreens() {
  if (const auto loading = shared::BLD_LoadingLayer::Instance()) loading->Close();
  CMsgBox::ShareMsgBox().CloseDialog();
}

}  // namespace

// Sitting down clears the table, the last result included, and opens the matching screen. The
// other two answers only put up a loading tip, because something more is due: for ReConnected it
// is the snapshot, whose BeginRestore closes the tip again. Any other type changes nothing on the
// screen.
void MatchFlow::HandleGameInfoRes(const GameInfoResDef& info) {
  if (info.ResType == GameInfoNotifyType::SitDown) {
    CloseWaitingScreens();
    ClearAll(true);
    ShowWaiting();
  } else if (info.ResType == GameInfoNotifyType::Normal || info.ResType == GameInfoNotifyType::ReConnected) {
    ShowLoading(MsgBoxType::MESSAGE_TIP);
  }
}

void MatchFlow::ShowWaiting() { m_matchLayer->Show(); }

// The record counts seats from 1, so a cServerTablePos of 2 looks up seat 1. A seat that holds
// nobody is passed over.
void MatchFlow::HandlePlayerInfo(const ClientPlayerInfoDef& info) {
  const auto player = Table().ServerPlayer<MatchPlayer>(ServerSeat(info.cServerTablePos));
  if (!player) return;
  m_matchLayer->IsShow() ? m_matchLayer->AddPlayerNode(player->LocalTablePos)
                         : OnSeatChanged(player->LocalTablePos, true);
}

void MatchFlow::HandlePlayerLeaveTableNotice(const PlayerLeaveTableNoticeDef& notice) {
  if (notice.iLeaveState == LeaveState::BackAgain) {
    // Whoever has come back has missed the cue's movements, so the shooter sends its own once
    // more. Without a cue there is nothing to send.
    if (Table().IsSelfNowShootPlayer() && Cue()) Cue()->ForceSendMoveInfo();
    return;
  }
  const bool changesTable = notice.iLeaveState == LeaveState::ChangeTable;
  if (!changesTable && notice.iLeaveState != LeaveState::Left) return;
  if (changesTable) m_gameMainUI->Hide();
  // The command has unseated the player already; with two seats, who it was tells where they sat.
  const bool own = notice.iUserID == GdUtil::Player().iUserID;
  const int localSeat = own ? MatchTable::kOwnLocalSeat : MatchTable::kOtherLocalSeat;
  if (!m_matchLayer->IsShow()) {
    // A change of table is not reported to the game here; only a player who has really left counts
    // as a freed seat.
    if (!changesTable) OnSeatChanged(localSeat, false);
  } else if (own && changesTable) {
    m_matchLayer->Hide();
  } else {
    m_matchLayer->RemovePlayerNode(localSeat);
  }
}

// Readiness is read from the seated player and not from the notice, so the notice must have been
// applied to the table before this runs.
void MatchFlow::HandleReadyNotice(const GamePlayerReadyNoticeDef& notice) {
  const auto player = Table().ServerPlayer<MatchPlayer>(ServerSeat(notice.cTableNumExtra));
  if (!player) return;
  if (m_matchLayer->IsShow()) {
    m_matchLayer->SetPlayerReady(player->LocalTablePos, player->IfReady == 1);
  } else if (m_gameResultManage->IsShow()) {
    m_gameResultManage->SetPlayerRegame(player->LocalTablePos, player->iUserID);
  }
}

// Messages are held back from here until CallBack_GameStart, when the animation has ended. The
// rack is stored now because that callback sets up the balls from it. Money is listed by server
// seat, not by local seat.
void MatchFlow::StartGame(const GameStartServerDef& start) {
  MatchTable& table = Table();
  CMsgBox::ShareMsgBox().CloseDialog();
  PlayStartAnimation();
  Sender().LockMsg();
  table.m_startBallIndexArray.assign(start.cBallIndex.begin(), start.cBallIndex.end());
  table.m_iTotalShootCount = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const auto player = table.ServerPlayer<MatchPlayer>(seat);
    if (!player) continue;
    player->TimeOutCount = 0;
    player->iMoney = start.liPlayerMoney[seat];
    player->SyndDataToLobby();
  }
}

void MatchFlow::PlayStartAnimation() { m_matchLayer->GameStart(); }

void MatchFlow::CallBack_GameStart() {
  Sender().UnLockMsg();
  Physics().OneGameRestart(Table().m_startBallIndexArray);
  Table().OneGameReset();
  ShowTable();
}

// Shared by a fresh start and a restore. CheckNetMsg drops turn and shot messages until the table
// shows.
void MatchFlow::ShowTable() {
  m_3DScene->OneGameStart();
  m_matchLayer->Hide();
  ShowHudForGame();
  ReleaseControls();
}

void MatchFlow::EndTable() {
  m_3DScene->OneGameEnd();
  Physics().OneGameEnd();
}

// Does the part that both games share; the balls' poses and the cue are left to ApplyPoses and
// RestoreCue. The snapshot's shooter, state and shot count are written after OneGameReset, so that
// the reset cannot undo them.
void MatchFlow::BeginRestore(const GameAgainLoginExtraDef& snapshot) {
  MatchTable& table = Table();
  m_bOwnTurnOpen = false;  // The turn comes again with the next turn record.
  CloseWaitingScreens();
  table.m_startBallIndexArray.assign(snapshot.cBallIndex.begin(), snapshot.cBallIndex.end());
  // With 0 shots played the balls are racked as the snapshot names them. With 7, say, the engine
  // gets an empty rack, since the poses will place the balls and CheckSnapshot has not checked the
  // rack.
  Physics().OneGameRestart(snapshot.iTotalShootCount > 0 ? std::span<const int>() : table.m_startBallIndexArray);
  ShowTable();
  table.OneGameReset();
  table.m_iNowShootPlayer = table.SeatFromWire(snapshot.cNowShootPlayer);
  table.m_iNowPlayerState = snapshot.cPlayerState;
  table.m_iTotalShootCount = snapshot.iTotalShootCount;
}

void MatchFlow::PlaceCueBall(Vec3 position) {
  physics::BallListener& ball = Physics().Ball(physics::BallListener::kCueBall);
  ball.MoveTo(position);
  // A height below zero marks a cue ball that is down.
  if (position.y < 0) ball.TakeOutOfPlay();
  ball.SyncToTargetImmediately();
  Log::Info("HandleAgainLogin whiteball pos = ({:.7f}, {:.7f}, {:.7f})", position.x, position.y, position.z);
}

// The poses carry no ball number that is looked at here: they are matched by order, one record for
// each ball of the engine. So the cue ball's record must be read even when the ball is not to be
// moved.
void MatchFlow::ApplyPoses(ByteReader& poses, bool moveCueBall) {
  for (const auto& ball : Physics().Balls()) {
    const auto pose = XConvert::ToObject<physics::EB_ObjectInfo>(poses);
    const bool isCueBall = ball->ID == physics::BallListener::kCueBall;
    if (isCueBall && !moveCueBall) {
      // The position set elsewhere stands, and only the orientation is taken over.
      ball->Body.rotation = pose.GetRotation();
    } else {
      ball->SetPose(pose);
    }
    ball->SyncToTargetImmediately();
    // The cue ball is never booked as potted, even when its pose is off the table.
    if (isCueBall || !pose.IsOffTable()) continue;
    Table().SetBallIntoPocket(ball->ID);
    View()->SetBallIntoPocket(ball->ID, false, -1);
  }
}

// The wire's two numbers are x and z on the bed, so {0, 1} aims along (0, 0, 1). A side of {0.5,
// 90} is half the radius out, at 90 degrees.
void MatchFlow::RestoreCue(const GameAgainLoginExtraDef& snapshot) {
  Cue()->SetAimDir({snapshot.f2StickDir[0], 0, snapshot.f2StickDir[1]}, false, false);
  Cue()->SetPowerPercent(snapshot.fPowerPercent);
  m_ballSideLayer->m_fSideRadiusPercent = snapshot.f2BallSideInfo[0];
  m_ballSideLayer->m_fSideAngle = snapshot.f2BallSideInfo[1];
  m_gameMainUI->RefreshPlayerBallInfo();
}

void MatchFlow::LogGameResult(int winner, int leaveTable) const {
  Log::Info("HandleGameResult winner pos: [{}]  cIfLeaveTable: [{}]", winner, leaveTable);
}

void MatchFlow::HandleGameResult(ByteView msg) {
  MatchTable& table = Table();
  Sender().LockMsg();
  CMsgBox::ShareMsgBox().CloseDialog();
  // Stored first, because ReadResult reads from it, both below and later in CallBack_GameContinue.
  table.m_msgResult_orgMsg = ToBytes(msg);
  table.m_msgPlayerLevelUp.reset();
  const GameResultServerDef result = table.ReadResult().record;
  const int winner = table.SeatFromWire(result.cWinPos);
  LogGameResult(winner, result.cIfLeaveTable);
  // A negative winner means nobody won, and must not pass for an own win.
  shared::BLD_PlayerNode::AddGameInfoByGaming(GlobeData::GetInstance().GetOrbelUserLoginData().iGameID,
                                              winner >= 0 && winner == table.MyServerTablePos, table.BasePoint);
  HidePanels();
  EndTable();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const auto player = table.ServerPlayer<MatchPlayer>(seat);
    if (!player) continue;
    player->iMoney = result.liNewMoney[seat];
    ++player->AllNum;
    // Adds 1 for the winner's seat and 0 for the other; with no winner, neither count grows.
    player->WinNum += seat == winner;
    player->SyndDataToLobby();
  }
  OnGameResult(msg);
  ResultCame.Raise();
  m_gameResultManage->Show();
}

// The award is added to the money, while the experience replaces the old value. Both are booked
// even if the result screen is not showing; only the level-up display is then left out. An
// unseated player's account record takes the change.
void MatchFlow::HandleUpdateLevelNotice(ByteView msg) {
  const auto notice = XConvert::ToObject<PlayerUpdateLvdDef>(msg);
  const auto seated = Table().MyPlayer<MatchPlayer>();
  FactoryPlayerNode& player = seated ? *seated : GdUtil::Player();
  player.iMoney += notice.iAwardMoney;
  player.NowExp = notice.fNowExp;
  if (seated) seated->SyndDataToLobby();
  if (!m_gameResultManage->IsShow()) return;
  Table().m_msgPlayerLevelUp = notice;
  m_gameResultManage->ShowLevelUp(msg);
}

// The stored result decides what is possible, and the player's choice matters only under kStay.
// There, anything but kRegame asks for another table.
void MatchFlow::CallBack_GameContinue(const std::string& choice) {
  MatchTable& table = Table();
  switch (table.ReadResult().record.cIfLeaveTable) {
    case AfterGame::kStay:
      // Ready marks of the finished game must go before a new ready request is sent.
      table.ClearReadyState();
      m_gameResultManage->Hide();
      if (choice != GameDefine::kRegame) {
        ShowLoading();
        return Sender().SendLeaveTableReq(LeaveState::ChangeTable);
      }
      PrepareRegame();
      // If the other player has left meanwhile, too few remain and no request goes out.
      if (table.GetTablePlayerNum() >= table.MinStartNum) Sender().SendReadyReq();
      return;
    case AfterGame::kAnotherTable:
      table.LeaveTable();
      m_gameResultManage->Hide();
      return SitAgain();
    case AfterGame::kTooFewCoins:
      return OnTooFewCoins();
    case AfterGame::kTooManyCoins:
      return WarnAndQuit(Tips::higherGold, QuitType::QT_QUIT_GAME);
    default:
      return QuitGame();
  }
}

void MatchFlow::PrepareRegame() {
  m_matchLayer->Show();
  for (int localSeat = 0; localSeat < kSeatCount; ++localSeat) m_matchLayer->AddPlayerNode(localSeat);
}

}  // namespace games::match
