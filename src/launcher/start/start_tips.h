// The tips that take turns on the start screen.
#pragma once

#include "engine/canvas/text/text.h"
#include "launcher/prelude.h"

namespace launcher {

/// Goes on in the next run where it left off.
class InitTipsPlayer : public Component {
 public:
  static constexpr char skey[] = "sTipsPlayerKeyInt";

  Event<const std::string&> onTipsChange;

  /// Empty when there is none.
  std::string GetTip() const;

  static void Describe(Type<InitTipsPlayer>& type);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

  std::vector<std::string> mTips;
  int32_t mCurIndex = 0;
  double mLastTime = 0;
  float mInterval = 4;
};

class UIInitTips : public Component {
 public:
  Ref<Text> mText;

  void OnTipsChange(const std::string& tip) { mText->SetText(tip); }

  static void Describe(Type<UIInitTips>& type) { type.Base<Component>().Field("mText", &UIInitTips::mText); }

 private:
  void OnCreate() override;

  Ref<InitTipsPlayer> mPlayer;
};

}  // namespace launcher
