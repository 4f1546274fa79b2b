/*
 * Plays matches unattended by joining the current MatchFlow and answering its events. Watch runs
 * at the engine's End phase and starts a routine for what it finds on screen: a box, a closed room
 * or a result. TurnStarted starts the routine that plans, aims and shoots. Turn, box, result and
 * leaving have a job apiece, which keeps Watch from starting one twice and lets it stop a turn or
 * a result whose table has gone. The match count, the winner and m_afterMatch carry the end of a
 * match between these routines.
 */
#include "standins/player/auto_player.h"

#include "engine/io/preferences.h"
#include "framework/state/globe_data.h"
#include "games/eightball/logic_mediator.h"
#include "games/eightball/private_room/history_page.h"
#include "games/match/flow/views.h"
#include "games/snooker/table_item.h"
#include "launcher/update/confirm_update_window.h"
#include "standins/player/shot_planner.h"

namespace standins {
namespace {

using namespace engine;
using namespace framework;
using namespace games::match;

// Long enough for a person at the other end to follow.
constexpr float kThinkSeconds = 1.2f, kSwingSeconds = 0.45f, kSteadySeconds = 0.7f;
// A player's pace: the other table sees the cue twice a second, so each move lasts longer than that.
constexpr float kLeastThought = 0.6f, kMostThought = 1.8f;
constexpr float kLeastSweepDegrees = 4, kMostSweepDegrees = 14;
constexpr float kReadSeconds = 1.5f, kResultSeconds = 5;
constexpr float kAimErrorDegrees = 1.1f;

// The flat y becomes the world's z; Flat turns it back and drops the height.
Vec3 Level(Vec2 flat, float height = 0) { return {flat.x, height, flat.y}; }
Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

Ref<MsgBoxLogic> BoxWithButtons() {
  const Ref<MsgBoxLogic> box = CMsgBox::ShareMsgBox().m_sMsgBoxImp.As<MsgBoxLogic>();
  // Relies on the order of MsgBoxType: types from MESSAGE_TIP on are taken to have no button to
  // press.
  return box && box->IsVisible() && box->BoxType() < MsgBoxType::MESSAGE_TIP ? box : nullptr;
}

/// Offers new content, which may be skipped; not an offer of a new app.
Ref<launcher::UIConfirmUpdateWindow> ContentOffer() {
  const auto prompt = launcher::UIConfirmUpdateWindow::Get();
  const Ref<SceneObject> ok = prompt && prompt->IsShowing() ? prompt->At("Panel/Body/Ok") : nullptr;
  return ok && ok->IsActive() ? prompt : nullptr;
}

bool OwnsRoom() {
  return GlobeData::GetInstance().IsFdGame() && games::eightball::EB_TableItem::Instance().Room().IsOwner();
}

bool HasRoomClosed() {
  const auto flow = games::eightball::EB_LogicMediator::GetInstance();
  // Until the mediator and its winning page exist, the room counts as open.
  return flow && flow->WinResultPage &&
         (flow->WinResultPage->GetObject().IsActive() || flow->LostResultPage->GetObject().IsActive());
}

}  // namespace

AutoPlayer::AutoPlayer(Options options) : m_options(std::move(options)) {
  Preferences::SetInt("guide_ok", 1);
  Engine::On(Phase::End).Add(this, &AutoPlayer::Watch);
}

void AutoPlayer::Watch() {
  if (const auto flow = MatchFlow::GetInstance(); flow && flow != m_flow) Join(*flow);
  // Comes before the tests of the flow, so that boxes are confirmed outside a match too.
  if ((BoxWithButtons() || ContentOffer()) && !m_box.IsRunning()) m_box = StartRoutine(this, ConfirmBox());
  if (!m_flow || !m_flow->m_gameMainUI) return;
  if (HasRoomClosed() && !m_leaving.IsRunning()) m_leaving = StartRoutine(this, LeaveRoom());
  // The table is cleared when the link fails or the game ends.
  if (!m_flow->m_gameMainUI->IsShow() || m_flow->Table().GameState != A_GAME_START) m_turn.Stop();
  if (!m_flow->m_gameResultManage->IsShow()) {
    // The result leaves the screen early when the link fails; after the last match it leaves all the same.
    if (m_result.IsRunning() && m_matchesPlayed == m_options.matches) AfterMatch();
    m_result.Stop();
  } else if (!m_result.IsRunning()) {
    m_result = StartRoutine(this, LeaveResult());
  }
}

// Stops both routines before m_flow changes, since they work on the old flow, and forgets a winner
// that was read from it.
void AutoPlayer::Join(MatchFlow& flow) {
  m_turn.Stop();
  m_result.Stop();
  m_winner.reset();
  m_flow = &flow;
  flow.TurnStarted.Add(this, &AutoPlayer::OnTurn);
  flow.ShotEnded.Add(this, &AutoPlayer::OnShotEnded);
  flow.ResultCame.Add(this, &AutoPlayer::OnResult);
}

void AutoPlayer::OnResult() {
  // The seat on the wire is translated first, as NameAt takes a server seat.
  m_winner = NameAt(m_flow->Table().SeatFromWire(m_flow->Table().ReadResult().record.cWinPos));
}

void AutoPlayer::OnTurn(const HitServerDef& turn) {
  m_turn.Stop();
  if (m_options.noteTable) m_options.noteTable(TableState());
  // TakeTurn gets a copy of the state, because the routine runs on after the event's `turn` may be
  // gone.
  if (m_flow->Table().IsSelfNowShootPlayer()) m_turn = StartRoutine(this, TakeTurn(turn.cWhiteBallState));
}

Routine AutoPlayer::TakeTurn(int whiteBallState) {
  co_await Seconds(m_options.playersPace ? Random::Float(kLeastThought, kMostThought) : kThinkSeconds);
  physics::PhysicsManager& physics = m_flow->Physics();
  std::vector<int> ballsOn;
  for (const auto& ball : physics.Balls()) {
    // ID 0 is the cue ball, which is no target.
    if (ball->ID > 0 && !ball->IsDown() && m_flow->Table().IsNowPlayerCanFirstHitBall(ball->ID))
      ballsOn.push_back(ball->ID);
  }
  const ShotPlanner planner(physics, std::move(ballsOn));
  const Vec2 cueBall = Flat(physics.Ball(0).Body.position);
  // The break is picked out first; of the other states, those above 0 give the ball in hand and
  // the rest play it from where it lies.
  const PlannedShot shot = whiteBallState == WhiteBallState::kBreak ? planner.Break(cueBall)
                           : whiteBallState > 0 ? planner.FromBestPlace(cueBall, m_flow->IsCueBallRestricted())
                                                : planner.From(cueBall);

  // An exact comparison is enough: the planner hands back the same coordinates unless it chose
  // another place. The planned direction already starts from that place, so the ball must be moved
  // before aiming.
  if (shot.cueBall != cueBall) co_await PlaceCueBall(shot.cueBall);
  // The mean of two even draws makes small errors likelier than large ones. Draws of 0.5 and -0.1
  // give 0.2, or 0.22 degrees; the limit is 1.1 to either side.
  const float error = (Random::Float(-1, 1) + Random::Float(-1, 1)) / 2 * kAimErrorDegrees;
  co_await Aim(Flat(AngleAxis(error, kUp) * Level(shot.direction)));
  // The count includes the other player's shots, so pictures stop once eight have been played in
  // the match.
  if (m_options.showOff && m_shots < 8) m_options.showOff("aiming");
  net::InsideMsgUtil::SendInsideMsg(games::match::GameDefine::DRAG_TO_SHOOT, shot.power);
}

Routine AutoPlayer::PlaceCueBall(Vec2 place) {
  const Vec3 from = m_flow->Physics().Ball(0).Body.position;
  const Vec3 to = Level(place, from.y);
  m_flow->CallBack_MoveWhiteBall_OnBegin();
  // The other side hears of the move only if the flow accepts the new place.
  if (m_flow->CallBack_MoveWhiteBall_OnEnd(to, from))
    MatchSender::Instance()->SendMoveWhiteBallInfo(to, 0, kBallPutDown);
  m_flow->m_ballMoveTouchLayer->RefreshPos();
  co_await Seconds(kSteadySeconds);
}

Routine AutoPlayer::Aim(Vec2 direction) {
  // At a player's pace the aiming below takes from 2.1 to 4.6 seconds, on top of the thought in
  // TakeTurn; here it takes 1.15.
  if (!m_options.playersPace) {
    co_await SwingCue(direction, kSwingSeconds);
    co_await Seconds(kSteadySeconds);
    co_return;
  }
  // Near the shot first, to one side or the other, and then onto it.
  const float sweep = Random::Float(kLeastSweepDegrees, kMostSweepDegrees) * (Random::Float(0, 1) < 0.5f ? -1 : 1);
  co_await SwingCue(Flat(AngleAxis(sweep, kUp) * Level(direction)), Random::Float(0.6f, 1.2f));
  co_await Seconds(Random::Float(0.3f, 0.9f));
  co_await SwingCue(direction, Random::Float(0.6f, 1.1f));
  co_await Seconds(Random::Float(0.6f, 1.4f));
}

Routine AutoPlayer::SwingCue(Vec2 direction, float seconds) {
  const Ref<CueView> cue = m_flow->m_3DScene->GetStick();
  // The cue's present direction, taken from where it stands behind the ball, so the swing starts
  // without a jump.
  const Vec3 from = Normalized(Level(Flat(m_flow->Physics().Ball(0).Body.position - cue->GetObject().Position())));
  const float turn = SignedAngle(from, Level(direction), kUp);
  for (float time = 0; time < seconds; time += Clock::Delta()) {
    // Eased, as a hand turns it.
    const float share = time / seconds, eased = share * share * (3 - 2 * share);
    // Turned from the first direction afresh in each frame, so rounding does not add up.
    cue->SetAimDir(AngleAxis(turn * eased, kUp) * from, false, false);
    co_await NextFrame();
  }
  // The loop ends before `share` reaches 1, so the last step sets the exact direction.
  cue->SetAimDir(Level(direction), false, false);
}

void AutoPlayer::OnShotEnded() {
  const MatchTable& table = m_flow->Table();
  const HitResultInfoDef& shot = table.m_msgHitResultInfoBase;
  std::string potted;
  for (int id = 0; id < table.BallCount(); ++id) {
    // Bit `id` tells whether that ball went down: a value of 5 has bits 0 and 2 set and reads "
    // and pots the cue ball, 2".
    if (shot.uiIntoPocketInfo >> id & 1)
      potted += (potted.empty() ? " and pots " : ", ") + (id ? std::to_string(id) : "the cue ball");
  }
  const std::string hit = shot.cFirstHitIndex > 0 ? fmt::format("ball {}", shot.cFirstHitIndex) : "nothing";
  // Counted even when nobody listens, since LeaveResult and the pictures use the number.
  ++m_shots;
  if (m_options.say)
    m_options.say(fmt::format("Shot {}: {} hits {}{}", m_shots, NameAt(table.m_iNowShootPlayer), hit, potted));
}

Routine AutoPlayer::ConfirmBox() {
  co_await Seconds(kReadSeconds);
  // Both are looked up again, because either may have closed during the wait.
  if (const auto box = BoxWithButtons()) box->CallClickConfirm();
  if (const auto offer = ContentOffer()) offer->OnConfirm();
}

Routine AutoPlayer::LeaveResult() {
  // Covers a result panel that shows before the winner has been read. The exchange below empties
  // the name again, so that it cannot be announced for the next match.
  if (!m_winner) OnResult();
  if (m_options.say) m_options.say(fmt::format("{} wins after {} shots", *std::exchange(m_winner, {}), m_shots));
  m_shots = 0;
  ++m_matchesPlayed;
  // Arms AfterMatch for this match before the first wait, during which Watch may already call it.
  m_afterMatch = false;
  co_await Seconds(kResultSeconds);
  // A link that fails in the frame the time is up hides the panel before the hand reaches it; Watch then sees it gone.
  co_await Until([this] { return m_flow && m_flow->m_gameResultManage->IsShow(); });
  if (m_options.showOff) m_options.showOff("result");
  AfterMatch();
  // Holds the job until the panel has gone; otherwise Watch would start this routine again and
  // count the same match twice.
  co_await While([this] { return m_flow && m_flow->m_gameResultManage->IsShow(); });
}

void AutoPlayer::AfterMatch() {
  // Both LeaveResult and Watch can get here for one match: after the routine has made its choice,
  // Watch may find the panel gone while the job still runs. The second call then does nothing.
  if (std::exchange(m_afterMatch, true)) return;
  // LeaveResult has raised the count to at least 1 before it calls this, so `matches` of 0 does
  // not match there.
  const bool last = m_matchesPlayed == m_options.matches;
  if (last && OwnsRoom()) {
    net::InsideMsgUtil::SendInsideMsg(games::eightball::EB_GameDefine::CLICK_DISBAND);
  } else if (last) {
    m_flow->MatchFlow::QuitGame();  // To the host, even from a game that would go to the lobby.
  } else {
    const char* choice = GlobeData::GetInstance().IsFdGame() ? games::match::GameDefine::kRegame
                                                             : games::match::GameDefine::kChangeTable;
    net::InsideMsgUtil::SendInsideMsg(games::match::GameDefine::CLICK_CONTINUE, choice);
  }
}

Routine AutoPlayer::LeaveRoom() {
  if (m_options.say) m_options.say("The room has closed");
  co_await Seconds(kReadSeconds);
  if (m_options.showOff) m_options.showOff("history");
  m_flow->MatchFlow::QuitGame();
  // Keeps the job running while the pages remain, so that Watch does not leave a second time.
  co_await While(HasRoomClosed);
}

std::string AutoPlayer::NameAt(int serverSeat) const {
  const auto player = m_flow->Table().ServerPlayer(serverSeat);
  return player ? player->szNickName : "Nobody";
}

Value AutoPlayer::TableState() const {
  const MatchTable& table = m_flow->Table();
  ValueList balls, scores;
  for (const auto& ball : m_flow->Physics().Balls()) {
    // A ball that is down still takes its place in the list as null, so the positions of the
    // others in it do not shift.
    balls.push_back(ball->IsDown() ? Value() : ValueList{ball->Body.position.x, ball->Body.position.z});
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // A seat without such a player adds nothing, so the list can be shorter than the number of
    // seats.
    if (const auto player = table.ServerPlayer<games::snooker::SNK_PlayerNode>(seat))
      scores.push_back(player->m_iGameScore);
  }
  // Null for the other games, which then report kNoSeat.
  const auto* eightBall = dynamic_cast<const games::eightball::EB_TableItem*>(&table);
  std::vector<int> track = m_flow->m_3DScene->GetTable()->BallsOnTrack();
  // Sorted so that the same balls give the same state whatever their order on the track. The list
  // is a copy, and the table keeps its own order.
  std::ranges::sort(track);
  return ValueMap{{"match", m_matchesPlayed},
                  {"shots", table.m_iTotalShootCount},
                  {"shooter", table.m_iNowShootPlayer},
                  {"scores", scores},
                  {"smalls", eightBall ? eightBall->m_iPlayerIndexOfSmallNumBalls : table.kNoSeat},
                  {"track", ToValue(track)},
                  {"balls", balls}};
}

}  // namespace standins
