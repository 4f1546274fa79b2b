// Chooses how finely a match is drawn: by what was stored, or else by the device.
#pragma once

#include <string>

#include "games/prelude.h"

namespace games::match {

enum class QualityLevel { QL_MIN, QL_LOW, QL_MEDIUM, QL_HIGH, QL_VERY_HIGH, QL_MAX };

/// The part of a quality level that is content. It lies on a loaded object.
class RenderPipeline : public Component {
 public:
  static void Describe(Type<RenderPipeline>& type);

  float renderScale = 1;  ///< Of the screen's pixels each way at which the match is drawn.
};

class QualityManager : public Component {
 public:
  static void Describe(Type<QualityManager>& type);
  /// Empty outside a match scene.
  static Ref<QualityManager> Instance();
  /// The first level of a device. `driver` is the graphics driver's version text.
  static QualityLevel ChooseLevel(int storedLevel, int memoryMegabytes, std::string_view driver);

  QualityLevel CurQualityLevel() const { return m_qualityLevel; }
  /// Once the scene's assets are loaded. Until then the settings are the medium ones.
  void ApplyQualityWithAssets();
  /// Steps round the four levels, without storing the result.
  void ChangeQuality(int iAddLevel);

  /// A name that is not a loaded RenderPipeline's gives the engine's defaults.
  void SetQuality_RenderPipeline(const std::string& assetName);
  void SetQuality_Low() { ApplySettings(QualityLevel::QL_LOW); }
  void SetQuality_Medium() { ApplySettings(QualityLevel::QL_MEDIUM); }
  void SetQuality_High() { ApplySettings(QualityLevel::QL_HIGH); }
  void SetQuality_VeryHigh() { ApplySettings(QualityLevel::QL_VERY_HIGH); }

 protected:
  void OnCreate() override;

 private:
  static void ApplySettings(QualityLevel level);

  bool m_bFirstSet = true;
  QualityLevel m_qualityLevel = QualityLevel::QL_MEDIUM;
};

}  // namespace games::match
