// Components that put off the appearance of their object, or a call.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// Its object appears `delayTime` seconds after its first frame, and as late again whenever somebody shows it.
class Delay : public Component {
 public:
  float delayTime = 1;

  static void Describe(Type<Delay>& type);

 protected:
  /// How long the object shows before it is hidden for the delay; with 0, until the next frame.
  virtual float Glimpse() const { return 0; }

  bool m_bFlag = false;  ///< The next showing is somebody else's, and is to be delayed.

 private:
  void OnFirstFrame() override { InvokeDelayFunc1(); }
  void OnEnable() override;
  void InvokeDelayFunc1();
  void DelayFunc();
};

namespace util {

class Delay : public framework::Delay {
 public:
  /// Gives up the pending appearance; the next showing is delayed again.
  void Stop();

  static void Describe(Type<Delay>& type);

 private:
  float Glimpse() const override { return 0.01f; }
};

}  // namespace util

/// Makes one call after a delay, and then removes itself from its object.
class DelayFunc : public Component {
 public:
  /// Replaces a call that is still pending.
  void SetCallBack(std::function<void()> action, float time);

  static void Describe(Type<DelayFunc>& type);

 private:
  void InvokeDelayFunc();

  std::function<void()> callBack;
};

}  // namespace framework
