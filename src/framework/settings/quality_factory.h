// The render quality tier, and those who follow it.
#pragma once

#include "framework/prelude.h"
#include "net/transport/held.h"

namespace framework {

enum class QualityLevel { VeryLow, Low, Medium, High, VeryHigh, Ultra };

class IQualitySettingInterface {
 public:
  virtual ~IQualitySettingInterface() = default;
  virtual void SetQualitySetting(QualityLevel eQualityLevel) = 0;
};

class IQualityMaterialInterface {
 public:
  virtual ~IQualityMaterialInterface() = default;
  virtual void SetQualityMaterial(QualityLevel eQualityLevel) = 0;
};

class IQualityShaderInterface {
 public:
  virtual ~IQualityShaderInterface() = default;
  virtual void SetQualityShader(QualityLevel eQualityLevel) = 0;
};

class IQualityActiveInterface {
 public:
  virtual ~IQualityActiveInterface() = default;
  virtual void SetQualityActive(QualityLevel eQualityLevel) = 0;
};

class QualityFactory {
 public:
  static QualityLevel GetQualityLevel();
  /// Takes the tier that is stored under this key, within the limits; later changes are stored there too.
  static void SetDefaultQualityLevel(QualityLevel eMinQualityLevel, QualityLevel eMaxQualityLevel,
                                     const std::string& strQualityLevelKey);
  /// Stores it if it differs. Either way it sends "qualityAnalyze" and tells the receivers, in the order below.
  static void SetQualityLevel(QualityLevel eQualityLevel);

  /// Each receiver is told the current tier at once.
  static void RegisterQualitySetting(net::Held<IQualitySettingInterface> receiver);
  static void RegisterQualityMaterial(net::Held<IQualityMaterialInterface> receiver);
  static void RegisterQualityShader(net::Held<IQualityShaderInterface> receiver);
  static void RegisterQualityActive(net::Held<IQualityActiveInterface> receiver);

  static void SetAntiAliasing(int samples);
  /// 0 is off, 1 on and 2 at its strongest.
  static void SetAnisotropicFiltering(int mode);
  static void SetVSyncCount(int count);
  /// The share of the screen's pixels each way at which it is drawn.
  static void SetResolutionScalingFixedDPIFactor(float factor);
  static void SetMasterTextureLimit(int skippedLevels);
  static void SetPixelLightCount(int count);
  /// The particles do no raycasts; the budget is the most that one spray keeps alive.
  static void SetParticleRaycastBudget(int budget);

  // The renderer has none of these features. Each value is only kept, for KeptSetting.
  static void SetRenderPipelineAsset(const Value& value) { Keep("RenderPipelineAsset", value); }
  static void SetMaxQueuedFrames(int value) { Keep("MaxQueuedFrames", value); }
  static void SetSoftVegetation(bool value) { Keep("SoftVegetation", value); }
  static void SetStreamingMipmapsAddAllCameras(bool value) { Keep("StreamingMipmapsAddAllCameras", value); }
  static void SetStreamingMipmapsMaxFileIORequests(int value) { Keep("StreamingMipmapsMaxFileIORequests", value); }
  static void SetStreamingMipmapsMaxLevelReduction(int value) { Keep("StreamingMipmapsMaxLevelReduction", value); }
  static void SetStreamingMipmapsMemoryBudget(float value) { Keep("StreamingMipmapsMemoryBudget", value); }
  static void SetSoftParticles(bool value) { Keep("SoftParticles", value); }
  static void SetRealtimeReflectionProbes(bool value) { Keep("RealtimeReflectionProbes", value); }
  static void SetBillboardsFaceCameraPosition(bool value) { Keep("BillboardsFaceCameraPosition", value); }
  static void SetStreamingMipmapsActive(bool value) { Keep("StreamingMipmapsActive", value); }
  static void SetShadowmaskMode(int value) { Keep("ShadowmaskMode", value); }
  static void SetShadowQuality(int value) { Keep("ShadowQuality", value); }
  static void SetShadowResolution(int value) { Keep("ShadowResolution", value); }
  static void SetShadowProjection(int value) { Keep("ShadowProjection", value); }
  static void SetShadowDistance(float value) { Keep("ShadowDistance", value); }
  static void SetShadowNearPlaneOffset(float value) { Keep("ShadowNearPlaneOffset", value); }
  static void SetShadowCascades(int value) { Keep("ShadowCascades", value); }
  static void SetShadowCascade2Split(float value) { Keep("ShadowCascade2Split", value); }
  static void SetShadowCascade4Split(Vec3 value) { Keep("ShadowCascade4Split", value); }
  static void SetSkinWeights(int value) { Keep("SkinWeights", value); }
  static void SetLODBias(int value) { Keep("LODBias", value); }
  static void SetMaximumLODLevel(int value) { Keep("MaximumLODLevel", value); }
  static void SetAsyncUploadTimeSlice(int value) { Keep("AsyncUploadTimeSlice", value); }
  static void SetAsyncUploadBufferSize(int value) { Keep("AsyncUploadBufferSize", value); }
  static void SetAsyncUploadPersistentBuffer(bool value) { Keep("AsyncUploadPersistentBuffer", value); }
  /// By its setter's name without "Set"; nil until then.
  static Value KeptSetting(const std::string& name);

  static void Describe(Type<QualityFactory>& type);

 private:
  static void Keep(const std::string& name, Value value);
};

}  // namespace framework
