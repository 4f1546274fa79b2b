// Skeletons that are put together at run time from three assets of the default package.
#pragma once

#include "content/packages/async_operation.h"
#include "engine/anim/figures.h"
#include "engine/assets/assets.h"
#include "ui/prelude.h"

namespace ui {

struct SpineParam : Object {
  float scale = 0.01f;      ///< World units to each of the skeleton's.
  float defaultMix = 0.2f;  ///< Seconds from one clip into the next.
  std::string pathSpine;
  std::string matSuffix;  ///< Empty means "_Material".

  static void Describe(Type<SpineParam>& type);
};

/// A part that could not be loaded is null.
struct SkeletonDataAsset : Object {
  std::shared_ptr<SpriteAtlas> atlas;
  std::shared_ptr<Material> material;
  std::shared_ptr<TextAsset> skeletonData;
  float scale = 0.01f;
  float defaultMix = 0;

  /// Null without skeleton data. Throws FormatError.
  std::shared_ptr<Skeleton> MakeSkeleton() const;
  void ShowOn(SkeletonGraphic& graphic) const;

  static void Describe(Type<SkeletonDataAsset>& type);
};

class AsyncLoadSpineOperation : public content::TaskOperation<std::shared_ptr<SkeletonDataAsset>> {
 public:
  explicit AsyncLoadSpineOperation(std::shared_ptr<SpineParam> param);

  std::shared_ptr<SkeletonDataAsset> assetObject() const { return Result(); }

  static void Describe(Type<AsyncLoadSpineOperation>& type);
};

/// Each logs an error and gives nothing when it lacks a path or a parameter.
class SpineUtil {
 public:
  using Param = std::shared_ptr<SpineParam>;

  static Ref<SkeletonGraphic> CreateSkeletonGraphic(const std::string& pathSpine, float scale, Ref<SceneObject> parent,
                                                    const std::string& name, Param param);
  static Ref<SkeletonGraphic> CreateSkeletonGraphic(Param param);
  static std::shared_ptr<SkeletonDataAsset> BuildSkeletonDataAsset(const SpineParam& param);
  static std::shared_ptr<AsyncLoadSpineOperation> BuildSkeletonDataAssetAsync(Param param);
  /// Stops at the first part that is missing, and gives null.
  static Task<std::shared_ptr<SkeletonDataAsset>> LoadSkeletonDataAssetAsync(Param param);

  static void Describe(Type<SpineUtil>& type);
};

/// Starts the skeleton on its object afresh whenever it is shown.
class SpineController : public Component {
 public:
  void ReloadUISpine();
  void Reload3DSpine();
  void ResetSetupPose();

  static void Describe(Type<SpineController>& type);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { ResetSetupPose(); }

  Ref<SkeletonGraphic> mUISpine;
  Ref<WorldSkeleton> m3DSpine;
};

}  // namespace ui
