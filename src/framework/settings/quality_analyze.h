// Samples the frame rate, and leaves a mark in the preferences when the device falls short of it.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// It destroys itself when it has analysed, or is stopped.
class QualityAnalyze : public Component {
 public:
  static void SetQualityAnalyze(bool wanted);
  static bool GetQualityAnalyze();

  /// Starts to take one sample a second. The mark goes under `key`.
  void CollectBefore(const std::string& key);
  /// Analyses what there is so far.
  void CollectComplete();
  void StopAnalyze();
  void SetCollectNum(int iNum) { iCollectNum = iNum; }
  /// The share of the target frame rate that is enough.
  void SetFPSQuota(float fQuota) { fFPSQuota = fQuota; }

  static void Describe(Type<QualityAnalyze>& type);

 private:
  void OnUpdate() override;
  void MarkTier() const;

  std::vector<int> lisFPS;
  int iFPSFrame = 0;     ///< Frames in this window.
  double fLastTime = 0;  ///< When the window began, in real milliseconds.
  bool bUpdate = false;
  int iCollectNum = 60;
  float fFPSQuota = 0.8f;
  std::string strKey = "QualityAnalyzeLevel";
};

}  // namespace framework
