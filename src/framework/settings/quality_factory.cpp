/*
 * Keeps the quality level, applies it to the graphics and the preferences, and tells four lists of
 * receivers. SetDefaultQualityLevel restores a stored level and ends in SetQualityLevel, which
 * does the applying and notifying. Receivers that register later are told the current level as
 * they are added. The setters for single graphics settings write straight to Graphics::Settings(),
 * without changing the level or telling anyone.
 */
#include "framework/settings/quality_factory.h"

#include "engine/io/preferences.h"
#include "engine/render/graphics.h"
#include "framework/settings/receiver_list.h"
#include "net/transport/receivers.h"

namespace framework {
namespace {

struct QualityState {
  QualityLevel eQualityLevel = QualityLevel::Medium;
  std::string strQualityLevelKey = "QualityLevel";
  ReceiverList<IQualitySettingInterface, &IQualitySettingInterface::SetQualitySetting> lisQualitySettingInterface;
  ReceiverList<IQualityMaterialInterface, &IQualityMaterialInterface::SetQualityMaterial> lisQualityMaterialInterface;
  ReceiverList<IQualityShaderInterface, &IQualityShaderInterface::SetQualityShader> lisQualityShaderInterface;
  ReceiverList<IQualityActiveInterface, &IQualityActiveInterface::SetQualityActive> lisQualityActiveInterface;
  std::map<std::string, Value> keptSettings;
};

QualityState& State() { return Service<QualityState>(); }

}  // namespace

QualityLevel QualityFactory::GetQualityLevel() { return State().eQualityLevel; }

void QualityFactory::SetDefaultQualityLevel(QualityLevel eMinQualityLevel, QualityLevel eMaxQualityLevel,
                                            const std::string& strQualityLevelKey) {
  // Set first, because SetQualityLevel below saves under this key.
  State().strQualityLevelKey = strQualityLevelKey;
  // Starts from the level the graphics have now, so that SetQualityLevel applies the restored one
  // only if it differs.
  State().eQualityLevel = QualityLevel(Graphics::Settings().level);
  const QualityLevel stored{Preferences::GetInt(strQualityLevelKey, static_cast<int>(QualityLevel::Medium))};
  // With graphics at 2, a stored 2 and a maximum of 1, level 1 is saved and applied. Had the
  // graphics been at 1 already, nothing would be written, but the receivers would still be told.
  SetQualityLevel(Clamp(stored, eMinQualityLevel, eMaxQualityLevel));
}

void QualityFactory::SetQualityLevel(QualityLevel eQualityLevel) {
  QualityState& state = State();
  // The exchange stores the new level and yields the old one, so the state is current before the
  // graphics or any receiver hears of it. An unchanged level skips the save and the graphics call.
  if (std::exchange(state.eQualityLevel, eQualityLevel) != eQualityLevel) {
    Preferences::SetInt(state.strQualityLevelKey, static_cast<int>(eQualityLevel));
    Preferences::Save();
    Graphics::SetQualityLevel(static_cast<int>(eQualityLevel));
  }
  // Sent on every call, changed or not, and before the receivers are notified.
  net::InsideMsgUtil::SendInsideMsg("qualityAnalyze");
  state.lisQualitySettingInterface.Notify(eQualityLevel);
  state.lisQualityMaterialInterface.Notify(eQualityLevel);
  state.lisQualityShaderInterface.Notify(eQualityLevel);
  state.lisQualityActiveInterface.Notify(eQualityLevel);
}

void QualityFactory::RegisterQualitySetting(net::Held<IQualitySettingInterface> receiver) {
  // The level goes along so that a receiver added after the last change still starts from the
  // right one.
  State().lisQualitySettingInterface.Add(receiver, GetQualityLevel());
}

void QualityFactory::RegisterQualityMaterial(net::Held<IQualityMaterialInterface> receiver) {
  State().lisQualityMaterialInterface.Add(receiver, GetQualityLevel());
}

void QualityFactory::RegisterQualityShader(net::Held<IQualityShaderInterface> receiver) {
  State().lisQualityShaderInterface.Add(receiver, GetQualityLevel());
}

void QualityFactory::RegisterQualityActive(net::Held<IQualityActiveInterface> receiver) {
  State().lisQualityActiveInterface.Add(receiver, GetQualityLevel());
}

// Zero and negative counts become 1.
void QualityFactory::SetAntiAliasing(int samples) { Graphics::Settings().samples = std::max(samples, 1); }
void QualityFactory::SetAnisotropicFiltering(int mode) {
  // Modes 0, 1 and 2 give 1, 4 and 16. The clamp keeps the index inside the array, so -1 gives 1
  // and 5 gives 16.
  Graphics::Settings().anisotropy = std::array{1, 4, 16}[Clamp(mode, 0, 2)];
}
// This and the setters below pass their value on as given, so the caller must keep to the range
// the graphics accept.
void QualityFactory::SetVSyncCount(int count) { Graphics::Settings().verticalSync = count; }
void QualityFactory::SetResolutionScalingFixedDPIFactor(float factor) { Graphics::Settings().renderScale = factor; }
void QualityFactory::SetMasterTextureLimit(int skippedLevels) { Graphics::Settings().textureLimit = skippedLevels; }
void QualityFactory::SetPixelLightCount(int count) { Graphics::Settings().pixelLights = count; }
void QualityFactory::SetParticleRaycastBudget(int budget) { Graphics::Settings().particleBudget = budget; }

// A second value under the same name replaces the first.
void QualityFactory::Keep(const std::string& name, Value value) { State().keptSettings[name] = std::move(value); }
// Asking for an unknown name adds an empty entry and returns a default Value.
Value QualityFactory::KeptSetting(const std::string& name) { return State().keptSettings[name]; }

void QualityFactory::Describe(Type<QualityFactory>& type) {
  type.Static("GetQualityLevel", GetQualityLevel)
      .Static("SetDefaultQualityLevel", SetDefaultQualityLevel)
      .Static("SetQualityLevel", SetQualityLevel)
      .Static("SetAntiAliasing", SetAntiAliasing)
      .Static("SetAnisotropicFiltering", SetAnisotropicFiltering)
      .Static("SetVSyncCount", SetVSyncCount)
      .Static("SetResolutionScalingFixedDPIFactor", SetResolutionScalingFixedDPIFactor)
      .Static("SetMasterTextureLimit", SetMasterTextureLimit)
      .Static("SetPixelLightCount", SetPixelLightCount)
      .Static("SetParticleRaycastBudget", SetParticleRaycastBudget);
}

}  // namespace framework
