// The controller of a match: it hears the server, the shot engine and the views, and tells the views what to show.
// Its work lies in match_flow.cpp (routing), _checks (when a server's message means something, and its numbers), _link
// (the connection and the exits), _games (seats, start and result), _turns (turns and the own shot) and _relays (what
// the other player does).
#pragma once

#include "framework/config/tips.h"
#include "framework/panels/msg_box.h"
#include "framework/session/base_game_logic_mediator.h"
#include "games/match/flow/match_controller.h"
#include "games/match/flow/match_sender.h"
#include "games/match/flow/match_table.h"
#include "physics/physics_manager.h"

namespace games::shared {
class BLD_SetLayer;
}

namespace games::match {

class CueBallView;
class CueView;
class MatchScene;
class TableView;

/// A way out that has been decided on. From then on the controller hears nothing more.
enum class QuitType { QT_NONE, QT_QUIT_GAME, QT_QUIT_TO_LOGIN, QT_QUIT_GAME_NO_MONEY };

/// While an animation runs, incoming messages are held back by one lock, which does not count.
class MatchFlow : public BaseGameLogicMediator, public MatchController, public physics::IShotGame {
 public:
  static constexpr float kLeastPower = 0.03f;

  /// Empty outside a match.
  static Ref<MatchFlow> GetInstance();

  /// Drops, as FormatError, a message that comes before the moment from which it means something, and one whose records
  /// are not whole or whose numbers place or select what cannot be.
  void CheckNetMsg(int msgType, ByteView msg) override;
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  /// One that the session waits for now is the link's failure.
  void DroppedNetMsg(int msgType) override;
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override;

  physics::PhysicsManager& Physics() const;
  MatchTable& Table() const { return MatchTable::Instance(); }
  /// Whether a cue ball in hand is held behind the head string, or in the D.
  virtual bool IsCueBallRestricted() const = 0;

  /// Plays a shot: the own one, or one whose keyframes have been received. False for too little power, and for an own
  /// shot outside the own turn.
  bool PlayerShoot(float power, bool received);

  void QuitGame() override;
  void QuitGameToLogin() override;
  void QuitGameWithNoMoney();
  void BackToLobby(OrbelBackCocosDataDef record);
  void RetryConnect();
  void CallBack_OnBackGround();
  void CallBack_OnForeGround(double secondsAway);
  /// Asks the login server for coins; the answer comes as HANDLE_GET_RELIEF.
  void TryGetAlms();

  // The views' reports
  void CallBack_StickMoving(Vec3 cuePosition) override;
  void CallBack_StickSyncNetOK(bool fromHitRequest) override;
  void CallBack_ShootOnWhiteBall(float power) override { Physics().ShootOnWhiteBall(power); }
  void CallBack_CameraViewToSitckOK() override;
  void CallBack_CameraViewToLookOK(bool shoot) override;
  void CallBack_ShowBallSideOK() override { Sender().UnLockMsg(); }
  void CallBack_WhiteBallSyncNetOK(Vec3 position, int moveState) override;
  void CallBack_MoveWhiteBall_OnBegin() override;
  bool CallBack_MoveWhiteBall_OnDrag(Vec2 screenDelta) override;
  bool CallBack_MoveWhiteBall_OnEnd(Vec3 posNew, Vec3 posOld) override;
  void CallBack_GameStart() override;
  void ShowPlayerDetailInfo(int localSeat) override;
  void CallBack_SendFaceAni(int prop, int localSeat) override;
  void CallBack_ChatQuickWord(int index) override;
  void CallBack_ChatFaceAni(int index) override;
  bool IsShowingGuide() override { return false; }

  // The shot engine's
  void CallBack_PhysicOneShootFirstHit(int firstHit) override { Table().SetOneShootFirstHiting(firstHit); }
  void CallBack_PhysicAllBallStop(int firstHit, int64_t ticks, int64_t pureTicks) override;
  int GetNowPlayerFirstAimBall() override { return Table().GetNowPlayerFirstAimBall(); }
  void PostShotMessage(const std::string& type, std::optional<int> ballId) override;

  QuitType MustQuitType = QuitType::QT_NONE;
  Ref<shared::BLD_SetLayer> m_setLayer;

  // For whoever follows the match from outside.
  Event<const HitServerDef&> TurnStarted;
  Event<> ShotEnded;   ///< Every ball is where the next turn finds it.
  Event<> ResultCame;  ///< The table holds the result, and still both of its players.

 protected:
  struct Profile {
    const char* name;        ///< For the log.
    const char* quitButton;  ///< The sprite that confirms leaving.
    int timeOutText;         ///< The game text that counts time-outs.
  };

  /// What a turn begins with, for the player at this screen.
  struct TurnOpening {
    int tip = 0;  ///< A game text; 0 for none.
    bool cueBallInHand = false;
  };

  /// From when on a message means something. Each includes those before it, but a private room.
  enum class Stage {
    Linked,
    Admitted,     ///< The server has accepted the authentication on this link.
    Seated,       ///< The own seat is known.
    Playing,      ///< A game runs, and its table shows.
    PrivateRoom,  ///< Admitted, in a private room.
  };

  MatchFlow(MatchScene& scene, Profile profile);

  // What each game decides

  /// Linked for a message that the controller does not handle.
  virtual Stage StageOf(int msgType) const;
  /// Whether the session waits for a message of this type now, so that the player would wait for ever if it were
  /// dropped.
  bool Awaits(int msgType) const;
  /// Throws FormatError for a message of the game's own layout whose records are not whole, or whose numbers are out
  /// of range. The base checks the records that both games lay out alike.
  virtual void CheckGameRecord(int msgType, ByteView msg) const;
  /// Reads its own record, and calls StartTurn.
  virtual void HandleHitServer(ByteView msg) = 0;
  virtual TurnOpening OpenOwnTurn(const HitServerDef& turn) = 0;
  virtual TurnOpening OpenOtherTurn(const HitServerDef& turn) = 0;
  virtual void HighlightBallsOn() = 0;
  /// Before the report that the clock has started.
  virtual void OnTurnShown() {}
  /// The own shot or a received one is about to be played.
  virtual void OnShot() {}
  /// In the replay; also for the cue ball.
  virtual void CallBack_BallToPocketBottom(int ballId) = 0;
  virtual void CallBack_AllBallsStop() = 0;
  virtual void HandleHitResult(ByteView msg);

  /// Each reads its own record, and calls the matching step below.
  virtual void HandleGameStart(ByteView msg) = 0;
  virtual void HandleAgainLogin(ByteView msg) = 0;
  virtual void ShowHudForGame() = 0;
  /// Before the result screens show.
  virtual void OnGameResult(ByteView /*msg*/) {}
  virtual void LogGameResult(int winner, int leaveTable) const;
  virtual void CallBack_GameContinue(const std::string& choice);
  virtual void OnTooFewCoins() = 0;

  virtual void HandleGameInfoRes(const GameInfoResDef& info);
  /// Where the player waits for a game to start.
  virtual void ShowWaiting();
  virtual void PrepareRegame();
  virtual void PlayStartAnimation();
  /// A player has come or gone while the matching screen is not showing.
  virtual void OnSeatChanged(int /*localSeat*/, bool /*taken*/) {}
  virtual void ShowRuleLayer() = 0;
  virtual void HideRuleLayer() = 0;
  /// False when the base mediator is not to hear of it.
  virtual bool HandleKickOutServer(int result);
  /// The game among whose servers the one that holds the account is looked for.
  virtual int ServerListGameId() const;
  virtual void ClearAll(bool clearGameResult);

  // The steps that they share

  /// Takes who shoots and the run, and clears what the last turn showed.
  void BeginTurn(const HitServerDef& turn);
  void StartTurn(const HitServerDef& turn, bool firstShoot);
  void StartGame(const GameStartServerDef& start);
  /// Racks, shows the table, and resets the model to the snapshot's common fields.
  void BeginRestore(const GameAgainLoginExtraDef& snapshot);
  void PlaceCueBall(Vec3 position);
  /// Reads every ball's pose; those that are down go to the return track.
  void ApplyPoses(ByteReader& poses, bool moveCueBall);
  void RestoreCue(const GameAgainLoginExtraDef& snapshot);
  void EndShot();

  void SitAgain();
  /// Closes the connection, and says why in a timed warning that leads out of the game.
  void WarnAndQuit(Tips reason, QuitType wayOut);
  OrbelBackCocosDataDef ExitRecord() const;
  void ShowTip(const std::string& text, const std::string& name = {});
  static void ShowLoading(MsgBoxType type = MsgBoxType::MESSAGE_TIP_ANI);

  /// Each throws FormatError unless the value is sound, and gives it back.
  static float CheckedRange(float value, float low, float high);
  /// Throws FormatError unless it is on the table's bed.
  Vec2 CheckedPlace(const Float2& place) const;
  /// At any length, and zero too unless `needed`.
  static Vec3 CheckedDirection(const Float2& direction, bool needed = true);
  /// Spin as a fraction of the radius and an angle in degrees.
  static Vec2 CheckedSpin(const Float2& spin);
  /// A rack names each ball but the cue ball once.
  void CheckRack(std::vector<int> balls) const;
  /// One of the two seats, or with `nobody` also the wire's value for none.
  void CheckSeat(int wireSeat, bool nobody = false) const;
  /// A snapshot, and the poses that follow it once a shot has been played.
  void CheckSnapshot(const GameAgainLoginExtraDef& snapshot, ByteReader& poses) const;
  template <class Snapshot>
  Snapshot CheckAgainLogin(ByteView msg) const {
    ByteReader reader(msg);
    const auto snapshot = XConvert::ToObject<Snapshot>(reader);
    CheckSnapshot(snapshot, reader);
    return snapshot;
  }
  template <class Start>
  void CheckGameStart(ByteView msg) const {
    const auto rack = XConvert::ToObject<Start>(msg).cBallIndex;
    CheckRack({rack.begin(), rack.end()});
  }
  /// Whether a relayed message is this player's own. Throws FormatError for one that is not the shooter's either.
  bool IsEcho(int wireSeat) const;

  void SetAimingShown(bool shown);
  void ResumeAiming();
  Vec3 WorldDelta(Vec2 screenDelta) const;
  Vec3 CueBallPosition() const;
  Vec3 CuePosition() const;
  Ref<CueView> Cue() const;
  Ref<CueBallView> CueBall() const;
  Ref<TableView> View() const;
  static MatchSender& Sender() { return *MatchSender::Instance(); }

  Ref<MatchScene> m_scene;

 private:
  bool Route(int msgType, ByteView msg);
  bool RouteTableEvent(const std::string& msgType, const MsgContent& content);
  bool RouteSessionEvent(const std::string& msgType, const MsgContent& content);

  /// Follows, from a message that has been handled, what the session waits for next.
  void FollowSession(int msgType, ByteView msg);
  bool HandleAuthenRes(const AuthenResDef& answer);
  /// With `exhausted`, no retry is left.
  void HandleLinkFailure(bool exhausted = false);
  /// Closes a link that is of no more use, and takes the road of a lost one.
  void GiveUpLink();
  void TryCloseConnet_OnBackGround(bool sendClose);
  void Reconnect();
  void Quit(QuitType wayOut);
  void AskToQuit();
  void HandleGetRelief(ByteView answer);
  void CallBack_ShowGetReliefOK() { SitAgain(); }
  void ShowChatLayer();
  void ShowSetLayer();
  void ShowBallSideLayer();
  void CallBack_ShowLevelUpAni(int64_t coins);
  void CallBack_SelfTestNetNotice(int64_t delay);
  /// A centre-server list that says the game is down, closed or full means leaving.
  void HandleGetCServerListMsg(ByteView msg);
  void CallBack_GameResultRealShow();

  void HandlePlayerInfo(const ClientPlayerInfoDef& info);
  void HandlePlayerLeaveTableNotice(const PlayerLeaveTableNoticeDef& notice);
  void HandleReadyNotice(const GamePlayerReadyNoticeDef& notice);
  void HandleGameResult(ByteView msg);
  void HandleUpdateLevelNotice(ByteView msg);
  void ShowTable();
  void EndTable();
  void HidePanels();

  void StartOwnTurn(const HitServerDef& turn, int clockStart);
  void StartOtherTurn(const HitServerDef& turn, int clockStart);
  void CallBack_PlayerTimeOut();
  void PlayerShootBall(Vec3 direction, Vec2 spin, float power);
  void ReleaseControls();

  void HandleMoveStickInfo(const MoveStickInfoDef& move);
  void HandleMoveWhiteBallInfo(const MoveWhiteBallInfoDef& move);
  void HandleHitReq(const HitReqDef& request);
  void HandleFaceAni(const FaceChatMsgDef& chat);

  /// Links given up in a row, with no game begun or restored in between, after which no retry is left.
  static constexpr int kMostLinksGivenUp = 3;

  /// What the session has reached on this link.
  struct SessionProgress {
    bool rulesKnown = false;
    bool seatAsked = false;    ///< The answer to a seat request is due.
    bool snapshotDue = false;  ///< The server has said that this is a return to a running game.
  };

  const Profile m_profile;
  SessionProgress m_session;
  int m_iLinksGivenUp = 0;
  bool m_bAdmitted = false;  ///< On this link.
  bool m_bSocketFirstSuccess = false;
  bool m_bRetryConnect = false;
  bool m_bLinkGivenUp = false;  ///< From a link failure to the retry, the link's messages are dropped.
  /// From the start of the own turn to its shot or its time-out. A shot at any other moment, such as just after a
  /// snapshot that has ended the turn, is one that the server does not judge.
  bool m_bOwnTurnOpen = false;
  bool m_bEnterBackGround = false;
  bool m_bEnterBackGroundDisConnect = false;         ///< The connection was given up in the background.
  std::optional<AuthenResDef> m_msgAuthenWhenBlock;  ///< Says in which other game the account is held.
};

}  // namespace games::match
