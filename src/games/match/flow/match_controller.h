// The match's controller as its views see it: where they find each other, and what they report.
#pragma once

#include "games/match/flow/events.h"
#include "games/prelude.h"
#include "net/transport/messages.h"

namespace games::match {

class BallDragArea;
class BallView;
class CameraRig;
class ChatBubbles;
class ChatPanel;
class CueTouchArea;
class GameAnimations;
class Hud;
class MatchingScreen;
class PlayerCard;
class PropLayer;
class ResultScreens;
class SpinPanel;
class TableScene;

/// MatchFlow is the real one. Here every report does nothing, so that a test of a view overrides only what it watches.
class MatchController {
 public:
  virtual ~MatchController() = default;

  /// Null outside a match. Do not keep it.
  static MatchController* Instance() {
    const Current& current = Service<Current>();
    return current.owner.IsAlive() ? current.controller : nullptr;
  }
  /// Makes this the instance for as long as `owner` lives.
  void BecomeInstance(Owner owner) { Service<Current>() = {std::move(owner), this}; }

  Ref<TableScene> m_3DScene;
  Ref<CameraRig> m_cameraController;
  Ref<Hud> m_gameMainUI;
  Ref<SpinPanel> m_ballSideLayer;
  Ref<CueTouchArea> m_stickTouchLayer;
  Ref<BallDragArea> m_ballMoveTouchLayer;
  Ref<MatchingScreen> m_matchLayer;
  Ref<ResultScreens> m_gameResultManage;
  Ref<PlayerCard> m_playerDetailInfoLayer;
  Ref<GameAnimations> m_gameAniLayer;
  Ref<ChatPanel> m_chatLayer;
  Ref<ChatBubbles> m_chatAniLayer;
  Ref<PropLayer> m_faceAniLayer;

  // The cue and the camera.
  virtual void CallBack_StickMoving(Vec3 /*cuePosition*/) {}
  /// The cue has finished turning to a received direction.
  virtual void CallBack_StickSyncNetOK(bool /*fromHitRequest*/) {}
  virtual void CallBack_ShootOnWhiteBall(float /*power*/) {}
  virtual void CallBack_CameraViewToSitckOK() {}
  virtual void CallBack_CameraViewToLookOK(bool /*shoot*/) {}
  virtual void CallBack_ShowBallSideOK() {}
  /// The cue ball has finished gliding to a received place.
  virtual void CallBack_WhiteBallSyncNetOK(Vec3 /*position*/, int /*moveState*/) {}
  /// A potted ball is about to roll along the return track; this may switch its rolling off.
  virtual void CallBack_BallEnterRoll(BallView& /*ball*/) {}

  // Ball in hand. A drag tells whether the place is free, and its end whether the ball was put there.
  virtual void CallBack_MoveWhiteBall_OnBegin() {}
  virtual bool CallBack_MoveWhiteBall_OnDrag(Vec2 /*screenDelta*/) { return false; }
  virtual bool CallBack_MoveWhiteBall_OnEnd(Vec3 /*posNew*/, Vec3 /*posOld*/) { return false; }

  // Snooker's testing aid: while there is such a colour, the drag area moves it instead.
  virtual int DraggedColorBall() const { return 0; }
  virtual void CallBack_MoveColorBall_OnBegin() {}
  virtual bool CallBack_MoveColorBall_OnDrag(Vec2 /*screenDelta*/) { return false; }
  virtual bool CallBack_MoveColorBall_OnEnd(Vec3 /*posNew*/, Vec3 /*posOld*/) { return false; }

  // The screens.
  /// The start animation has ended.
  virtual void CallBack_GameStart() {}
  virtual void ShowPlayerDetailInfo(int /*localSeat*/) {}
  virtual void CallBack_SendFaceAni(int /*prop*/, int /*localSeat*/) {}
  virtual void CallBack_ChatQuickWord(int /*index*/) {}
  virtual void CallBack_ChatFaceAni(int /*index*/) {}

  // Private rooms.
  virtual void ShowRoomInfo() {}
  virtual void ShowRoomShare() {}

  // The tutorial. It runs before inside messages have a route, so a view then hands one over directly.
  virtual bool IsShowingGuide() { return false; }
  /// Whether the tutorial lets "power", "wheel" or "stick" take "pointer_down", "pointer_drag", "pointer_up" or
  /// "pointer_click".
  virtual bool AllowsControl(const std::string& /*target*/, const std::string& /*event*/, float /*power*/) {
    return true;
  }
  virtual void HandleInsideMsg(const std::string& /*msgType*/, const MsgContent& /*content*/) {}

 private:
  struct Current {
    Owner owner = nullptr;
    MatchController* controller = nullptr;
  };
};

}  // namespace games::match
