// When a server's message means something, and whether its numbers can be. Every receiver checks a message before any
// of them hears it, so what fails here reaches nobody.

#include <numeric>

#include "framework/state/globe_data.h"
#include "games/match/flow/match_flow.h"
#include "games/match/flow/views.h"

namespace games::match {
namespace {

/// Far beyond what a game lasts, and far enough below the largest count that counting on from it cannot overflow.
constexpr int kMostShotsOfAGame = 1'000'000;

}  // namespace

void MatchFlow::CheckNetMsg(int msgType, ByteView msg) {
  BaseGameLogicMediator::CheckNetMsg(msgType, msg);
  const Stage stage = StageOf(msgType);
  if (stage == Stage::Linked) return;
  // A link whose probes went unanswered may still bring messages, such as a game start, which would close the tip that
  // retries.
  if (m_bLinkGivenUp) throw FormatError("the link has been given up");
  if (!m_bAdmitted) throw FormatError("the player is not admitted on this link");
  if (stage == Stage::PrivateRoom && !GlobeData::GetInstance().IsFdGame()) throw FormatError("this is no private room");
  if ((stage == Stage::Seated || stage == Stage::Playing) && Table().MyServerTablePos == MatchTable::kNoSeat) {
    throw FormatError("the player has no seat");
  }
  const bool tableShows = Cue() && Cue()->GetObject().Parent()->IsActive();
  if (stage == Stage::Playing && (Table().GameState != A_GAME_START || !tableShows)) {
    throw FormatError("no game is running");
  }
  CheckGameRecord(msgType, msg);
}

MatchFlow::Stage MatchFlow::StageOf(int msgType) const {
  using Message = AG_FactoryMessage;
  switch (msgType) {
    case Message::GAME_INFO_RES_MSG:
    case Message::GAME_PLAYER_INFO_MSG:
    case Message::GAME_LEAVE_TABLE_MSG:
    case Message::GAME_READY_NOTICE_MSG:
    case Message::GAME_SIT_DOWN_RES_MSG:
    case Message::GAME_FACE_CHAT_MSG:
    case Message::GAME_UPDATE_LV_NOTICE:
    case Message::GAME_REFRESH_USERINFO:
      return Stage::Admitted;
    case MatchMessage::kGameStart:
    case MatchMessage::kGameResult:
    case Message::GAME_AGAIN_LOGIN_MSG:
      return Stage::Seated;
    case MatchMessage::kHitServer:
    case MatchMessage::kMoveStick:
    case MatchMessage::kMoveWhiteBall:
    case MatchMessage::kHitReq:
    case MatchMessage::kHitResult:
      return Stage::Playing;
    default:
      return Stage::Linked;
  }
}

// The table's rules, the answer to a seat request, the start of a game or the snapshot of a running one, and in a game
// each turn and the result: without the one that is due the session has no next step.
bool MatchFlow::Awaits(int msgType) const {
  using Message = AG_FactoryMessage;
  const MatchTable& table = Table();
  const bool seated = table.MyServerTablePos != MatchTable::kNoSeat;
  switch (msgType) {
    case Message::AUTHEN_RES_MSG:
      return !m_bAdmitted;
    case Message::GAME_INFO_RES_MSG:
      return m_bAdmitted && !m_session.rulesKnown;
    case Message::GAME_SIT_DOWN_RES_MSG:
      return m_session.seatAsked;
    case Message::GAME_AGAIN_LOGIN_MSG:
      return m_session.snapshotDue;
    case MatchMessage::kGameStart:
      return seated && !m_session.snapshotDue && table.GameState != A_GAME_START;
    case MatchMessage::kHitServer:
    case MatchMessage::kGameResult:
      return table.GameState == A_GAME_START;
    default:
      return false;
  }
}

void MatchFlow::FollowSession(int msgType, ByteView msg) {
  using Message = AG_FactoryMessage;
  switch (msgType) {
    case Message::GAME_INFO_RES_MSG: {
      const int8_t type = XConvert::ToObject<GameInfoResDef>(msg).ResType;
      m_session = {.rulesKnown = true,
                   .seatAsked = type == GameInfoNotifyType::Normal,
                   .snapshotDue = type == GameInfoNotifyType::ReConnected};
      return;
    }
    case Message::GAME_SIT_DOWN_RES_MSG:
      m_session.seatAsked = false;
      return;
    case Message::GAME_AGAIN_LOGIN_MSG:
      m_session.snapshotDue = false;
      m_iLinksGivenUp = 0;
      return;
    case MatchMessage::kGameStart:
    case MatchMessage::kHitServer:
      m_iLinksGivenUp = 0;
      return;
    default:
      return;
  }
}

void MatchFlow::CheckGameRecord(int msgType, ByteView msg) const {
  if (msgType == MatchMessage::kGameResult) Table().ReadResultOf(msg);
}

float MatchFlow::CheckedRange(float value, float low, float high) {
  if (!(value >= low && value <= high)) throw FormatError("{} is not between {} and {}", value, low, high);
  return value;
}

Vec3 MatchFlow::CheckedDirection(const Float2& direction, bool needed) {
  constexpr float kLongest = 1000;
  const Vec3 vector(CheckedRange(direction[0], -kLongest, kLongest), 0,
                    CheckedRange(direction[1], -kLongest, kLongest));
  if (needed && Normalized(vector) == Vec3(0)) throw FormatError("the cue has no direction");
  return vector;
}

Vec2 MatchFlow::CheckedSpin(const Float2& spin) {
  constexpr float kTwoTurns = 720;
  return {CheckedRange(spin[0], 0, 1), CheckedRange(spin[1], -kTwoTurns, kTwoTurns)};
}

Vec2 MatchFlow::CheckedPlace(const Float2& place) const {
  constexpr float kTolerance = 0.05f, kFar = 100;
  const Vec3 given(CheckedRange(place[0], -kFar, kFar), Physics().BallHeight(), CheckedRange(place[1], -kFar, kFar));
  Vec3 onBed = given;
  Physics().IsPosLegalOnBoard(onBed, false);
  const Vec2 flat(given.x, given.z);
  if (glm::distance(flat, Vec2(onBed.x, onBed.z)) > kTolerance) throw FormatError("the place is off the table");
  return flat;
}

void MatchFlow::CheckRack(std::vector<int> balls) const {
  std::ranges::sort(balls);
  std::vector<int> each(Table().BallCount() - 1);
  std::iota(each.begin(), each.end(), 1);
  if (balls != each) throw FormatError("a rack must name each of the balls 1 to {} once", Table().BallCount() - 1);
}

void MatchFlow::CheckSeat(int wireSeat, bool nobody) const {
  const int seat = Table().SeatFromWire(wireSeat);
  if (seat >= kSeatCount || (seat < 0 && !nobody)) throw FormatError("there is no seat {}", wireSeat);
}

void MatchFlow::CheckSnapshot(const GameAgainLoginExtraDef& snapshot, ByteReader& poses) const {
  CheckSeat(snapshot.cNowShootPlayer, true);
  // The table counts on from it, shot by shot.
  if (snapshot.iTotalShootCount > kMostShotsOfAGame) {
    throw FormatError("{} shots are more than a game plays", snapshot.iTotalShootCount);
  }
  // Once a shot has been played the poses say where the balls are, and the rack is needed only to rack again.
  if (snapshot.iTotalShootCount <= 0) CheckRack({snapshot.cBallIndex.begin(), snapshot.cBallIndex.end()});
  if (snapshot.cIfWhiteBallFreeMove == 1) CheckedPlace(snapshot.f2WhiteBallPos);
  CheckedDirection(snapshot.f2StickDir, false);
  CheckedSpin(snapshot.f2BallSideInfo);
  CheckedRange(snapshot.fPowerPercent, 0, 1);
  if (snapshot.iTotalShootCount > 0) XConvert::ToObjects<physics::EB_ObjectInfo>(poses, Table().BallCount());
}

}  // namespace games::match
