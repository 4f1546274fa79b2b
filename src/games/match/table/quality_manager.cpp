/*
 * Settles on one of four levels and writes its values into the engine's shared graphics settings.
 * OnCreate picks and stores the level but applies medium settings with the default render scale,
 * since the scale comes from a loaded asset. ApplyQualityWithAssets then applies the level in
 * full, and only after it does ChangeQuality have an effect.
 */
#include "games/match/table/quality_manager.h"

#include "engine/host/host.h"
#include "engine/io/preferences.h"
#include "engine/render/graphics.h"
#include "framework/common/singleton.h"
#include "framework/resources/asset_util.h"

namespace games::match {
namespace {

// Holds 1 to 4. Any other number, such as the -1 read when nothing is stored, leaves the choice to
// the memory.
constexpr const char* kLevelKey = "bld_qa_level";

/// Textures seen at a slant are sampled this many times: as each texture asks, or more for every texture.
constexpr int kAnisotropyEnabled = 4, kAnisotropyForced = 16;

struct Level {
  const char* name;
  const char* pipeline;
  int leastMegabytes;
  int samples;
  int anisotropy;
  int particleBudget;
};

/// From QL_LOW up.
constexpr std::array<Level, 4> kLevels{
    {{"QL_LOW", "URP_8Ball_LowQuality", 0, 0, kAnisotropyEnabled, 16},
     {"QL_MEDIUM", "URP_8Ball_MediumQuality", 2622, 1, kAnisotropyEnabled, 64},
     {"QL_HIGH", "URP_8Ball_HighQuality", 3646, 2, kAnisotropyEnabled, 256},
     {"QL_VERY_HIGH", "URP_8Ball_VeryHighQuality", 4670, 3, kAnisotropyForced, 1024}}};
constexpr int kLevelCount = kLevels.size();

// The table starts at QL_LOW, hence the 1 taken off. QL_MIN and QL_MAX have no entry and must not
// be passed.
const Level& Of(QualityLevel level) { return kLevels[static_cast<int>(level) - 1]; }

}  // namespace

void RenderPipeline::Describe(Type<RenderPipeline>& type) {
  type.Base<Component>().Field("renderScale", &RenderPipeline::renderScale);
}

Ref<QualityManager> QualityManager::Instance() { return Registered<QualityManager>(); }

// With nothing valid stored, 3000 megabytes fall short of 4670 and 3646 but reach 2622, which
// gives QL_MEDIUM. The Vulkan limit comes last, so it holds for a stored level too: 4 becomes
// QL_MEDIUM.
QualityLevel QualityManager::ChooseLevel(int storedLevel, int memoryMegabytes, std::string_view driver) {
  int level = storedLevel;
  if (level < 1 || level > kLevelCount) {
    for (level = kLevelCount; level > 1 && memoryMegabytes < kLevels[level - 1].leastMegabytes;) --level;
  }
  const auto chosen = static_cast<QualityLevel>(level);
  return driver.starts_with("Vulkan") ? std::min(chosen, QualityLevel::QL_MEDIUM) : chosen;
}

void QualityManager::OnCreate() {
  Registered<QualityManager>() = this;
  m_qualityLevel =
      ChooseLevel(Preferences::GetInt(kLevelKey, -1), Host::Device().memoryMegabytes, Graphics::DriverVersion());
  Log::Info("m_qualityLevel = {}", Of(m_qualityLevel).name);
  // The limited level is what gets stored, so later runs start from it and no longer look at the
  // memory.
  Preferences::SetInt(kLevelKey, static_cast<int>(m_qualityLevel));
  Preferences::Save();
  SetQuality_RenderPipeline("");
  SetQuality_Medium();
}

void QualityManager::ApplyQualityWithAssets() {
  m_bFirstSet = false;
  SetQuality_RenderPipeline(Of(m_qualityLevel).pipeline);
  ApplySettings(m_qualityLevel);
}

void QualityManager::ChangeQuality(int iAddLevel) {
  if (m_bFirstSet) return;
  // The remainder keeps the sign of a negative step, so a full round is added: from QL_LOW, -1
  // gives 0 - 1 + 4 = 3, which is QL_VERY_HIGH.
  const int index = static_cast<int>(m_qualityLevel) - 1 + iAddLevel % kLevelCount + kLevelCount;
  m_qualityLevel = static_cast<QualityLevel>(index % kLevelCount + 1);
  ApplyQualityWithAssets();
}

void QualityManager::SetQuality_RenderPipeline(const std::string& assetName) {
  const auto loaded =
      assetName.empty() ? nullptr : AssetUtil::GetAsset<SceneObject>(AssetUtil::kSceneAssets, assetName);
  const Ref<RenderPipeline> pipeline = loaded ? loaded->Get<RenderPipeline>() : nullptr;
  Graphics::Settings().renderScale = pipeline ? pipeline->renderScale : Quality().renderScale;
}

/// Of the level's settings, those that the engine has. The anti-aliasing, the slanted textures' sampling and the
/// particles' budget differ from level to level; the rest are the same at every level.
void QualityManager::ApplySettings(QualityLevel level) {
  Quality& settings = Graphics::Settings();
  settings.level = static_cast<int>(level);
  settings.samples = Of(level).samples;
  settings.anisotropy = Of(level).anisotropy;
  settings.verticalSync = 1;
  settings.pixelLights = 4;
  settings.textureLimit = 0;
  settings.particleBudget = Of(level).particleBudget;
}

void QualityManager::Describe(Type<QualityManager>& type) {
  type.Base<Component>()
      .StaticProperty("Instance", Instance)
      .Property("CurQualityLevel", &QualityManager::CurQualityLevel)
      .Method("ChangeQuality", &QualityManager::ChangeQuality);
}

}  // namespace games::match
