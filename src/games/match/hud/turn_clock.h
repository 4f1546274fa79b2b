// The ring that runs down round the shooter's avatar, with the seconds that are left.
#pragma once

#include "engine/anim/clip.h"
#include "engine/canvas/text/text.h"
#include "games/prelude.h"

namespace games::match {

class TurnClock : public Component {
 public:
  static void Describe(Type<TurnClock>& type);

  /// With `timeBegin` of `timeTotal` seconds left. With none, it stops.
  void PlayTimer(int timeBegin, int timeTotal, bool autoHide);
  void StopTimer();
  int GetLeftTime() const { return m_iNowTime; }
  void SetTimerNum(int seconds);

  bool m_bSendTimeOut = true;  ///< Every start sets it again.

 private:
  void OnCreate() override;
  Routine OnTimer_Refresh();
  void CheckTime();

  Ref<ClipPlayer> m_animation;
  Ref<Text> m_textNum;
  Job m_ticking;
  int m_iNowTime = 0;
  bool m_bAutoHide = false;
};

}  // namespace games::match
