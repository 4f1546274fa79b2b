/*
 * Measures the frame rate over windows of about a second and marks the quality tier when the
 * average is too low. CollectBefore must run first, since OnUpdate does nothing until then.
 * OnUpdate gathers samples until there are enough, and CollectComplete then judges them, marks the
 * tier if needed and ends the component.
 */
#include "framework/settings/quality_analyze.h"

#include <numeric>

#include "engine/io/preferences.h"
#include "framework/settings/quality_factory.h"

namespace framework {
namespace {

// Only stores a wish; sampling here does not consult it.
struct AnalysisWish {
  bool bQualityAnalyze = false;
};

double RealMilliseconds() { return Clock::Real() * 1000; }

}  // namespace

void QualityAnalyze::SetQualityAnalyze(bool wanted) { Service<AnalysisWish>().bQualityAnalyze = wanted; }
bool QualityAnalyze::GetQualityAnalyze() { return Service<AnalysisWish>().bQualityAnalyze; }

void QualityAnalyze::CollectBefore(const std::string& key) {
  lisFPS.clear();
  iFPSFrame = 0;
  strKey = key;
  fLastTime = RealMilliseconds();
  bUpdate = true;
}

void QualityAnalyze::OnUpdate() {
  if (!bUpdate) return;
  ++iFPSFrame;
  const double fNowTime = RealMilliseconds();
  if (fNowTime - fLastTime < 1000) return;
  // Divides by the real length of the window, as it seldom ends at exactly 1000 ms: 61 frames in
  // 1016 ms give 60. The exchange also restarts the count.
  lisFPS.push_back(ToInt(std::exchange(iFPSFrame, 0) * 1000. / (fNowTime - fLastTime)));
  fLastTime = fNowTime;
  if (std::ssize(lisFPS) >= iCollectNum) CollectComplete();
}

void QualityAnalyze::CollectComplete() {
  // An early call may find no samples; a single 0 keeps minmax and the division below valid, and
  // counts as a very low rate.
  if (lisFPS.empty()) lisFPS.push_back(0);
  const auto [least, most] = std::ranges::minmax(lisFPS);
  // Whole-number division drops the fraction: 59, 60 and 60 average 59.
  const auto average = std::reduce(lisFPS.begin(), lisFPS.end(), int64_t{0}) / std::ssize(lisFPS);
  Log::Info("iMaxFPS:{},iMinFPS:{},iAvgFPS:{}", most, least, average);
  // With a quota of 0.8 and a target of 60 the limit is about 48, so an average of 47 is marked
  // and 49 is not.
  if (fFPSQuota * Engine::TargetFrameRate() > average) MarkTier();
  StopAnalyze();
}

void QualityAnalyze::MarkTier() const {
  // The mark names the tier in force when the analysis ends, not when it began.
  const QualityLevel tier = QualityFactory::GetQualityLevel();
  if (tier == QualityLevel::Low) Preferences::SetText(strKey, "Low");
  if (tier == QualityLevel::Medium) Preferences::SetText(strKey, "MediumLow");
  if (tier == QualityLevel::High) Preferences::SetText(strKey, "HighLow");
  Preferences::Save();
}

void QualityAnalyze::StopAnalyze() {
  bUpdate = false;
  Destroy();
}

void QualityAnalyze::Describe(Type<QualityAnalyze>& type) {
  type.Base<Component>()
      .Field("iCollectNum", &QualityAnalyze::iCollectNum)
      .Field("fFPSQuota", &QualityAnalyze::fFPSQuota)
      .Static("SetQualityAnalyze", SetQualityAnalyze)
      .Static("GetQualityAnalyze", GetQualityAnalyze)
      .Method("CollectBefore", &QualityAnalyze::CollectBefore)
      .Method("CollectComplete", &QualityAnalyze::CollectComplete)
      .Method("StopAnalyze", &QualityAnalyze::StopAnalyze)
      .Method("SetCollectNum", &QualityAnalyze::SetCollectNum)
      .Method("SetFPSQuota", &QualityAnalyze::SetFPSQuota);
}

}  // namespace framework
