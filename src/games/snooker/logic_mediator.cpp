/*
 * Applies snooker's rules on top of MatchFlow's match: it decodes server messages, keeps the table
 * model, view and HUD in step, and decides which potted balls return. Each turn record sets the
 * ball on, and pots gather in a list while the shot runs. Once the balls stop or the server's
 * result arrives, the list is judged against the ball on, the first contact and the cue ball's
 * fate, then emptied. That order matters, since the verdict reads the whole list and the cue-ball
 * flag. A reconnect snapshot feeds its flagged colours through the same judgement.
 */
#include "games/snooker/logic_mediator.h"

#include "engine/core/text/parse.h"
#include "framework/config/globe_text.h"
#include "framework/state/globe_data.h"
#include "games/match/flow/views.h"
#include "games/shared/constants.h"
#include "games/shared/panels/rule_layer.h"
#include "games/snooker/game_animations.h"
#include "games/snooker/hud.h"
#include "games/snooker/send_msg.h"
#include "games/snooker/table_view.h"
#include "net/login/base_http_send_msg.h"

namespace games::snooker {
namespace {

using physics::SnookerPhysics;
using State = match::WhiteBallState;

/// Lines of the game's texts.
enum GameText {
  kOwnBreakGoesOn = 3,
  kOwnTurn = 4,
  kOwnBallInHand = 5,
  kOtherTurn = 6,
  // The turn openings do not use this line; the constructor hands it to MatchFlow.
  kTimeOutCount = 7,
  kOwnBallInD = 8,
  kOtherBallInD = 9,
  kBlackRespotted = 15,
};

// Relies on the order of WhiteBallState: every value above kBlackRespotted counts as a potted cue
// ball, so a state added at the end of that enum lands here too.
bool IsCueBallPotted(int whiteBallState) {
  return whiteBallState == State::kInHandRestricted || whiteBallState > State::kBlackRespotted;
}

// Seats are the server's numbers, so `seat` can index a record's PerSeat arrays directly. A seat
// without a player is skipped.
void ForEachPlayer(const std::function<void(SNK_PlayerNode&, int seat)>& visit) {
  for (int seat = 0; seat < match::kSeatCount; ++seat) {
    if (const auto player = SNK_TableItem::Instance().ServerPlayer<SNK_PlayerNode>(seat)) visit(*player, seat);
  }
}

}  // namespace

SNK_LogicMediator::SNK_LogicMediator(match::MatchScene& scene)
    : MatchFlow(scene, {"SNK_LogicMediator", "8ball_btn_yellow_out", kTimeOutCount}) {}

SNK_3D_Table& SNK_LogicMediator::TableView() const { return *View().As<SNK_3D_Table>(); }

SNK_GameMainUI& SNK_LogicMediator::Hud() const { return *m_gameMainUI.As<SNK_GameMainUI>(); }

// Once a reason to quit is set, messages are dropped before they are decoded. Snooker's own three
// types are handled here and the rest go to MatchFlow, which calls back through the overrides.
void SNK_LogicMediator::HandleNetMsg(int msgType, ByteView msg, const std::string& key) {
  if (MustQuitType != match::QuitType::QT_NONE) return;
  switch (msgType) {
    case SNK_FactoryMessage::SNK_GAME_SCORE_INFO_MSG:
      return HandleScoreInfo(XConvert::ToObject<SNK_ScoreInfoDef>(msg));
    case SNK_FactoryMessage::SNK_GAME_DRAW_SERVER_MSG:
      return HandleGameDrawServer();
    case SNK_FactoryMessage::SNK_MOVE_COLOR_BALL_INFO_MSG:
      return HandleMoveColorBallInfo(XConvert::ToObject<SNK_MoveColorBallInfoDef>(msg));
    default:
      return MatchFlow::HandleNetMsg(msgType, msg, key);
  }
}

// Snooker's own messages belong to play in progress; a new one needs a case here as well as in
// HandleNetMsg.
SNK_LogicMediator::Stage SNK_LogicMediator::StageOf(int msgType) const {
  switch (msgType) {
    case SNK_FactoryMessage::SNK_GAME_SCORE_INFO_MSG:
    case SNK_FactoryMessage::SNK_GAME_DRAW_SERVER_MSG:
    case SNK_FactoryMessage::SNK_MOVE_COLOR_BALL_INFO_MSG:
      return Stage::Playing;
    default:
      return MatchFlow::StageOf(msgType);
  }
}

void SNK_LogicMediator::CheckGameRecord(int msgType, ByteView msg) const {
  switch (msgType) {
    case SNK_FactoryMessage::SNK_GAME_START_SERVER_MSG:
      return CheckGameStart<SNK_GameStartServerDef>(msg);
    case SNK_FactoryMessage::SNK_HIT_SERVER_MSG:
      return CheckSeat(XConvert::ToObject<SNK_HitServerDef>(msg).cTableNumExtra);
    case AG_FactoryMessage::GAME_AGAIN_LOGIN_MSG:
      CheckAgainLogin<SNK_GameAgainLoginExtraDef>(msg);
      return;
    case SNK_FactoryMessage::SNK_GAME_SCORE_INFO_MSG:
      return XConvert::CheckWhole<SNK_ScoreInfoDef>(msg);
    case SNK_FactoryMessage::SNK_GAME_DRAW_SERVER_MSG:
      // The message is a bare header, so there are no further fields to check.
      return XConvert::CheckWhole<MsgHeadDef>(msg);
    default:
      return MatchFlow::CheckGameRecord(msgType, msg);
  }
}

void SNK_LogicMediator::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  MatchFlow::HandleInsideMsg(msgType, content);
  // Tested after the base call, because handling the event there may itself have set a reason to
  // quit.
  if (MustQuitType != match::QuitType::QT_NONE) return;
  if (msgType == SNK_GameDefine::CLICK_SURRENDER) Surrender();
  if (msgType == SNK_GameDefine::TEST_MOVE_COLOR_BALL)
    m_ballMoveTouchLayer->SetTargetBall(content.As<Ref<SceneObject>>());
}

void SNK_LogicMediator::Surrender() { SNK_SendMsg::GetInstance()->SendSurrendMsg(); }

void SNK_LogicMediator::LogGameResult(int /*winner*/, int leaveTable) const {
  Log::Info("HandleGameResult cIfLeaveTable = {}", leaveTable);
}

// Turns

void SNK_LogicMediator::HandleHitServer(ByteView msg) {
  const auto turn = XConvert::ToObject<SNK_HitServerDef>(msg);
  SNK_TableItem& table = Model();
  BeginTurn(turn);
  // Must precede RemoveColorsBelowBallOn and the refresh of the ball on, which work from the new
  // value and not from the last turn's.
  table.iPlayerNextBallIndex = turn.cPlayerNextBallIndex;
  table.m_bCanSurrend = turn.cCanSurrend == 1;
  table.m_bFirstRealShoot = true;
  RemoveColorsBelowBallOn();
  Hud().RefreshPlayerBallInfo(table.GetLocalPosByServerPos(table.m_iNowShootPlayer));
  // The snapshot flag is cleared only after this call, because OpenOtherTurn reads it to leave a
  // restored cue ball where it is.
  StartTurn(turn, false);
  m_bSetWhiteBallPosByAgainLogin = false;
}

// Brings the table into line with the server's ball on. Once a particular colour is on, the
// cheaper ones must be gone: with 5 (blue) on, yellow, green and brown are taken off if they are
// still up. With a red or any colour on, nothing is removed. The loop needs colour ids to run in
// order of value.
void SNK_LogicMediator::RemoveColorsBelowBallOn() {
  const int ballOn = SNK_TableItem::ColorOfValue(Model().iPlayerNextBallIndex);
  if (!SnookerPhysics::IsColor(ballOn)) return;
  for (int id = SnookerPhysics::kYellow; id < ballOn; ++id) {
    physics::BallListener& ball = Physics().Ball(id);
    if (ball.IsDown()) continue;
    ball.TakeOutOfPlay();
    ball.SyncToTargetImmediately();
    View()->SetBallIntoPocket(id, false, -1);
  }
}

// Picks the text line for the player's own turn and sets whether the cue ball is restricted, which
// IsCueBallRestricted reports.
SNK_LogicMediator::TurnOpening SNK_LogicMediator::OpenOwnTurn(const match::HitServerDef& turn) {
  const int state = turn.cWhiteBallState;
  // Returns before the restriction is touched, so the value that HandleGameStart set to true still
  // holds for the break.
  if (state == State::kBreak) return {0, true};
  Model().m_bInHandOrFreedom = state != State::kInHandAnywhere;
  if (state == State::kInHandAnywhere) return {kOwnBallInHand, true};
  if (state == State::kBlackRespotted) {
    RespotBlack();
    return {kBlackRespotted, true};
  }
  if (IsCueBallPotted(state)) {
    PutCueBallInD();
    return {kOwnBallInD, true};
  }
  return {turn.cComboNum > 1 ? kOwnBreakGoesOn : turn.cHitState == 1 ? kOwnBallInHand : kOwnTurn};
}

SNK_LogicMediator::TurnOpening SNK_LogicMediator::OpenOtherTurn(const match::HitServerDef& turn) {
  const int state = turn.cWhiteBallState;
  if (state == State::kBreak || state == State::kInHandAnywhere) return {};
  // The turn line appears only when the opponent comes to the table; with cComboNum 2 or more the
  // break continues and the line is 0.
  if (!IsCueBallPotted(state)) return {turn.cComboNum <= 1 ? kOtherTurn : 0};
  // A reconnect snapshot may already have placed the cue ball, and resetting it would discard that
  // position.
  if (!m_bSetWhiteBallPosByAgainLogin) PutCueBallInD();
  return {kOtherBallInD};
}

void SNK_LogicMediator::HighlightBallsOn() {
  // Starts at 1 to leave out the cue ball, and covers the 16 object balls.
  for (int id = 1; id < kBallCount; ++id) {
    if (Model().IsNowPlayerCanFirstHitBall(id)) View()->SetBallCanShooted(id);
  }
}

void SNK_LogicMediator::OnTurnShown() { Hud().RefreshSurrenderButtonActive(); }

// The player's score is stored before the HUD refresh. A score for an empty seat still updates the
// break, and a break of 0 plays no animation.
void SNK_LogicMediator::HandleScoreInfo(const SNK_ScoreInfoDef& score) {
  Model().iTurnTotalScore = score.iTurnScore;
  if (const auto player = Model().ServerPlayer<SNK_PlayerNode>(score.cTableNumExtra))
    player->m_iGameScore = score.cPlayerScore;
  Hud().RefreshPlayerScore();
  if (score.iTurnScore > 0) m_gameAniLayer.As<SNK_GameAniLayer>()->ShowAniScore(score.iTurnScore);
}

void SNK_LogicMediator::HandleGameDrawServer() {
  ShowTip(AG_GameText::GetText(kBlackRespotted));
  RespotBlack();
}

void SNK_LogicMediator::RespotBlack() {
  PutCueBallInD();
  PutBack(SnookerPhysics::kBlack);
}

void SNK_LogicMediator::PutCueBallInD() { CueBall().As<SNK_3D_WhiteBall>()->ResetWhiteBallPosition(); }

// Pots, and the colours that come back

void SNK_LogicMediator::CallBack_BallToPocketBottom(int ballId) {
  if (ballId == physics::BallListener::kCueBall) m_bIsWhiteBallInPocket = true;
  if (!Model().IsHitedBall(ballId)) return;
  // A colour that falls while a red is on is never marked as pocketed, since it is bound to come
  // back; it only joins the list. Reds are marked whatever is on.
  if (Model().iPlayerNextBallIndex != SNK_TableItem::kRedOn || SnookerPhysics::IsRed(ballId)) {
    // The model goes first, so that InPocketBallNum already includes this ball when the view
    // receives the count.
    Model().SetBallIntoPocket(ballId);
    View()->SetBallIntoPocket(ballId, true, Model().InPocketBallNum());
  }
  AddGoalBalls(ballId);
}

// Clears BPRolling for each colour that cannot stay down. Only the colour that is on, with no red
// left, keeps it: with 6 on and the reds gone, pink keeps it and black does not.
void SNK_LogicMediator::CallBack_BallEnterRoll(match::BallView& ball) {
  const int ballOn = Model().iPlayerNextBallIndex;
  const bool mayStayDown = !TableView().IsTableHaveRedBall() && ballOn > SNK_TableItem::kAnyColorOn &&
                           ball.ID == SNK_TableItem::ColorOfValue(ballOn);
  if (SnookerPhysics::IsColor(ball.ID) && !mayStayDown) ball.BPRolling = false;
}

void SNK_LogicMediator::CallBack_AllBallsStop() {
  for (const auto& ball : View()->GetAllBalls()) ball->GetObject().SetActive(true);
  // Has to run before the cue-ball flag is cleared, as StaysDown uses the flag to bring back a
  // colour potted along with the cue ball.
  ResetAllIllegalBalls();
  Hud().RefreshPlayerScore();
  m_bIsWhiteBallInPocket = false;
  EndShot();
}

void SNK_LogicMediator::HandleHitResult(ByteView msg) {
  MatchFlow::HandleHitResult(msg);
  // The server's first contact must be in place before the pots are judged, because
  // IsFirstHitLegal depends on it. If CallBack_AllBallsStop has already judged this shot, the list
  // is empty and the call below returns nothing to the table.
  SnookerPhysics::Instance()->SetFirstHitByNet(XConvert::ToObject<SNK_HitResultInfoDef>(msg).cFirstHitIndex);
  ResetAllIllegalBalls();
}

// Filters a copy, because StaysDown looks at the complete m_lstGoalBalls for every ball. With
// black on and both black and pink potted, each must see the other, so both come back. Clearing
// the list before PutBack means no pot is judged twice.
void SNK_LogicMediator::ResetAllIllegalBalls() {
  std::vector<int> comingBack = m_lstGoalBalls;
  std::erase_if(comingBack, [this](int id) { return StaysDown(id); });
  ClearGoalBalls();
  for (const int id : comingBack) PutBack(id);
}

// Despite its name, true marks the good case. An empty list also gives true, so the answer means
// something only for a ball that is in the list, as in StaysDown.
bool SNK_LogicMediator::IsGoalIllegalColorBall() const {
  const int ballOn = Model().iPlayerNextBallIndex;
  return ballOn > SNK_TableItem::kAnyColorOn &&
         std::ranges::all_of(m_lstGoalBalls, [&](int id) { return id == SNK_TableItem::ColorOfValue(ballOn); });
}

// Reds never return, and with a negative ball on nothing does. With 0 or 1 on, every colour comes
// back. From 2 upwards a colour stays down only if it is the one on, nothing else was potted, the
// cue ball stayed up and the first contact was legal.
bool SNK_LogicMediator::StaysDown(int ballId) const {
  const int ballOn = Model().iPlayerNextBallIndex;
  if (ballOn < 0 || !SnookerPhysics::IsColor(ballId)) return true;
  if (ballOn <= SNK_TableItem::kAnyColorOn) return false;
  return IsGoalIllegalColorBall() && !m_bIsWhiteBallInPocket && SnookerPhysics::Instance()->IsFirstHitLegal();
}

void SNK_LogicMediator::PutBack(int ballId) {
  TableView().ResetColorBallPosition(ballId);
  Model().BakcBallOnTable(ballId);
}

// Dragging a colour

void SNK_LogicMediator::CallBack_MoveColorBall_OnBegin() {
  Hud().ShowMainMenu(false);
  if (!Model().IsSelfNowShootPlayer()) return;
  Hud().ShowShootController(false);
  Cue()->Hide();
}

bool SNK_LogicMediator::CallBack_MoveColorBall_OnDrag(Vec2 screenDelta) {
  if (!Model().IsSelfNowShootPlayer()) return false;
  const Vec3 position = View()->GetBall(iTestMoveBallID)->GetObject().Position() + WorldDelta(screenDelta);
  return SnookerPhysics::Instance()->TryToDragColorBallTo(iTestMoveBallID, position, Model().m_bInHandOrFreedom);
}

bool SNK_LogicMediator::CallBack_MoveColorBall_OnEnd(Vec3 posNew, Vec3 posOld) {
  // The turn may have passed during the drag; the target is then released and the ball is not
  // placed.
  if (!Model().IsSelfNowShootPlayer()) {
    m_ballMoveTouchLayer->SetTargetBall(nullptr);
    return false;
  }
  const bool placed = SnookerPhysics::Instance()->TryToPutColorBallTo(iTestMoveBallID, posNew, posOld);
  ResumeAiming();
  return placed;
}

void SNK_LogicMediator::HandleMoveColorBallInfo(const SNK_MoveColorBallInfoDef& move) {
  // The player's own move coming back is ignored, and so are the steps of a drag: only the final
  // position counts.
  if (IsEcho(move.cTableNumExtra) || move.cMoveState != match::kBallPutDown) return;
  // The ball and its place are checked before anything is unlocked or moved, so a bad record
  // leaves the table as it was.
  if (!SnookerPhysics::IsColor(move.iBallID)) throw FormatError("ball {} is no colour", move.iBallID);
  const Vec2 place = CheckedPlace(move.f2ColorBallPos);
  Sender().UnLockMsg();
  SnookerPhysics::Instance()->ForceMoveColorBall(move.iBallID, {place.x, Physics().BallHeight(), place.y}, true);
}

// Frames

void SNK_LogicMediator::HandleGameStart(ByteView msg) {
  // `start` refers to the copy kept in the model, not to a temporary.
  const auto& start = Model().m_msgGameStart = XConvert::ToObject<SNK_GameStartServerDef>(msg);
  StartGame(start);
  Model().m_bInHandOrFreedom = true;
  ForEachPlayer([&](SNK_PlayerNode& player, int seat) {
    player.m_iHighestComboRecord = start.cPlayerHighestScore[seat];
    player.m_iGameScore = 0;
  });
  Hud().ShowPlayerHighestScore();
}

void SNK_LogicMediator::CallBack_GameStart() {
  MatchFlow::CallBack_GameStart();
  // Drops the colour chosen in the last frame, so that it cannot be dragged in the new one.
  iTestMoveBallID = 0;
}

void SNK_LogicMediator::ShowHudForGame() { Hud().Show(); }

void SNK_LogicMediator::HandleAgainLogin(ByteView msg) {
  ByteReader reader(msg);
  // The reader stays just past the snapshot, where ApplyPoses picks up the ball poses.
  const auto snapshot = XConvert::ToObject<SNK_GameAgainLoginExtraDef>(reader);
  SNK_TableItem& table = Model();
  BeginRestore(snapshot);
  ForEachPlayer([&](SNK_PlayerNode& player, int seat) {
    player.m_iGameScore = snapshot.cPlayerScore[seat];
    player.m_iHighestComboRecord = snapshot.cPlayerHighestScore[seat];
  });
  Hud().ShowPlayerHighestScore();
  Hud().RefreshPlayerScore();
  table.m_msgGameAgainExtra = snapshot;
  table.m_bFirstRealShoot = true;

  m_bSetWhiteBallPosByAgainLogin = snapshot.cIfWhiteBallFreeMove == 1;
  if (m_bSetWhiteBallPosByAgainLogin)
    PlaceCueBall({snapshot.f2WhiteBallPos[0], Physics().BallHeight(), snapshot.f2WhiteBallPos[1]});
  // Poses are read only if a shot has been played. The second argument is false when the cue ball
  // has just been placed from the snapshot.
  if (snapshot.iTotalShootCount > 0) ApplyPoses(reader, !m_bSetWhiteBallPosByAgainLogin);
  RestoreCue(snapshot);

  // The flagged colours are judged by the ball on, as a shot's pots are. The first contact that this client remembers
  // is from before it lost the link, and may not be the shot's; the snapshot does not give the shot's, so it is
  // forgotten, and a flagged colour on comes back as after a shot that touched nothing, as the server has it.
  std::ranges::copy(snapshot.cColorBallResetState, table.iColorBallAgainLoginState.begin());
  for (int i = 0; i < kColorCount; ++i) {
    // Entry i stands for ball kYellow + i, so only the last entry set to 1 means black.
    if (table.iColorBallAgainLoginState[i] == 1) AddGoalBalls(SnookerPhysics::kYellow + i);
  }
  SnookerPhysics::Instance()->SetFirstHitByNet(0);
  ResetAllIllegalBalls();
}

void SNK_LogicMediator::OnGameResult(ByteView msg) {
  const auto result = XConvert::ToObject<SNK_GameResultServerDef>(msg);
  Model().m_bCanSurrend = false;
  m_gameAniLayer->ClearAllAni();
  ForEachPlayer([&](SNK_PlayerNode& player, int seat) {
    player.m_iGameScore = result.iGameScore[seat];
    player.m_iHighestComboScore = result.cHighestComboScore[seat];
  });
}

/// A level's award may have changed what the server said about the player's coins.
void SNK_LogicMediator::CallBack_GameContinue(const std::string& choice) {
  const auto& levelUp = Model().m_msgPlayerLevelUp;
  if (levelUp && levelUp->iAwardMoney > 0) {
    const OrbelUserLoginDataDef& record = GlobeData::GetInstance().GetOrbelUserLoginData();
    // A limit that does not parse is empty and does not bind: without a maximum nobody has too
    // many coins, and without a minimum any amount is enough. With limits of 1000 and 50000, a
    // player with 50000 coins must leave, and one who was short but now has 1000 sits down again.
    const auto least = ParseInt<int64_t>(record.szRoomMinLimitedMoney),
               most = ParseInt<int64_t>(record.szRoomMaxLimitedMoney);
    const int64_t coins = GdUtil::Player().iMoney;
    if (most && coins >= *most) return WarnAndQuit(Tips::higherGold, match::QuitType::QT_QUIT_GAME);
    const bool wasShort = Model().ReadResult().record.cIfLeaveTable == match::AfterGame::kTooFewCoins;
    if (wasShort && (!least || coins >= *least)) return SitAgain();
  }
  MatchFlow::CallBack_GameContinue(choice);
}

void SNK_LogicMediator::OnTooFewCoins() {
  const FactoryPlayerNode& player = GdUtil::Player();
  // Relief needs a balance below the threshold, a remaining claim and a working connection;
  // failing any of these, the player is warned and leaves.
  if (player.iMoney < player.iShowAlmsMoney && player.iRemainReliefTimes > 0 && BaseHttpSendMsg::CheckNetStatusOK()) {
    return TryGetAlms();
  }
  WarnAndQuit(Tips::lackOfGoldGet, match::QuitType::QT_QUIT_GAME_NO_MONEY);
}

void SNK_LogicMediator::QuitGame() {
  OrbelBackCocosDataDef record = ExitRecord();
  // An iBlockGameID of 0 means that no game holds the account, so it goes to the lobby like a
  // billiards game does.
  if (record.iBlockGameID != 0 && !shared::IsBilliardsGame(record.iBlockGameID)) return MatchFlow::QuitGame();
  BackToLobby(std::move(record));
}

void SNK_LogicMediator::ShowRuleLayer() { m_ruleLayer->Show(shared::kSnookerGameId); }

void SNK_LogicMediator::HideRuleLayer() { m_ruleLayer->Hide(); }

int SNK_LogicMediator::ServerListGameId() const { return shared::kSnookerGameId; }

void SNK_LogicMediator::ClearAll(bool clearGameResult) {
  MatchFlow::ClearAll(clearGameResult);
  m_lstGoalBalls.clear();
  m_bIsWhiteBallInPocket = false;
}

}  // namespace games::snooker
