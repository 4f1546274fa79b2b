/*
 * Rotates the loading tips at an interval, announces each change by an event, and stores the index
 * so that the next run continues there.
 */
#include "launcher/start/start_tips.h"

#include "content/settings/init_lang_util.h"
#include "engine/io/preferences.h"

namespace launcher {

void InitTipsPlayer::OnCreate() {
  mTips = content::InitLangUtil::GetTips();
  // A negative index becomes 0. One past the end gives an empty tip until the next change wraps
  // it: 12 with ten tips leads to 13 % 10 = 3.
  mCurIndex = std::max(0, Preferences::GetInt(skey));
}

std::string InitTipsPlayer::GetTip() const { return mCurIndex < std::ssize(mTips) ? mTips[mCurIndex] : ""; }

void InitTipsPlayer::OnUpdate() {
  if (Clock::Real() - mLastTime < mInterval) return;
  mLastTime = Clock::Real();
  if (!mTips.empty()) mCurIndex = static_cast<int32_t>((int64_t{mCurIndex} + 1) % std::ssize(mTips));
  onTipsChange.Raise(GetTip());
}

void InitTipsPlayer::OnDisable() { Preferences::SetInt(skey, mCurIndex); }

void InitTipsPlayer::Describe(Type<InitTipsPlayer>& type) {
  type.Base<Component>()
      .Field("mInterval", &InitTipsPlayer::mInterval)
      .Event("onTipsChange", &InitTipsPlayer::onTipsChange)
      .Method("GetTip", &InitTipsPlayer::GetTip);
}

void UIInitTips::OnCreate() {
  mPlayer = GetObject().Add<InitTipsPlayer>();
  mPlayer->onTipsChange.Add(this, &UIInitTips::OnTipsChange);
  // Fills the text at once, as the event comes only with a later update.
  OnTipsChange(mPlayer->GetTip());
}

}  // namespace launcher
