/*
 * Puts skeletons together from an atlas, a material and a skeleton text whose keys all come from
 * one path, either at once or in a coroutine. Both ways fill a SkeletonDataAsset, which parses a
 * fresh Skeleton on each request, so graphics can share the assets without sharing a skeleton.
 * Creating a graphic takes the immediate way and makes a scene object only once a skeleton has
 * come out. The controller at the end starts and clears the skeletons on its own object as that
 * object is enabled and disabled.
 */
#include "ui/widgets/animation/spine_util.h"

#include "content/packages/file_system.h"

namespace ui {
namespace {

using content::FileSystem;

// With pathSpine "ui/hero" and no suffix, the keys are ui/hero.atlas, ui/hero_Material and
// ui/hero.skel. A matSuffix of "_Gray" changes only the second, to ui/hero_Gray.
struct Keys {
  explicit Keys(const SpineParam& param)
      : atlas(param.pathSpine + ".atlas"),
        material(param.pathSpine + (param.matSuffix.empty() ? "_Material" : param.matSuffix)),
        skeleton(param.pathSpine + ".skel") {}

  std::string atlas, material, skeleton;
};

std::shared_ptr<SkeletonDataAsset> EmptyAsset(const SpineParam& param) {
  const auto asset = std::make_shared<SkeletonDataAsset>();
  asset->scale = param.scale;
  asset->defaultMix = param.defaultMix;
  return asset;
}

// Stores the part even when it is null, after logging its key, and tells the caller whether to go
// on.
template <class T>
bool Keep(std::shared_ptr<T>& part, std::shared_ptr<T> loaded, const std::string& key) {
  if (!loaded) Log::Error("Build SkeletonDataAsset error! {0} is null ", key);
  part = std::move(loaded);
  return part != nullptr;
}

// The nullptr_t result converts to a Ref as well as to a shared_ptr, so methods of either kind can
// log and give up in one return statement.
std::nullptr_t Refuse(const std::string& reason) {
  Log::Error(reason);
  return nullptr;
}

}  // namespace

std::shared_ptr<Skeleton> SkeletonDataAsset::MakeSkeleton() const {
  if (!skeletonData) return nullptr;
  // Without an atlas each lookup gives null, and parsing still goes ahead.
  const auto skeleton =
      Skeleton::Parse(skeletonData->text, [&](const std::string& name) { return atlas ? atlas->Find(name) : nullptr; });
  skeleton->mixSeconds = defaultMix;

  // The scale goes on a new first bone, which no clip moves.
  for (Skeleton::Bone& bone : skeleton->bones) ++bone.parent;
  for (auto& [name, clip] : skeleton->clips) {
    for (Skeleton::Track& track : clip.tracks) ++track.bone;
  }
  // The new bone takes index 0, so a track that moved bone 3 must now name bone 4, and parents
  // shift likewise. The shifting comes before the insertion, or the loop would change the new
  // bone's own parent too.
  skeleton->bones.emplace(skeleton->bones.begin())->rest.scale = Vec2(scale * Sprite::kCanvasPixelsPerUnit);
  return skeleton;
}

void SkeletonDataAsset::ShowOn(SkeletonGraphic& graphic) const {
  graphic.SetSkeleton(MakeSkeleton());
  graphic.material = material;
}

AsyncLoadSpineOperation::AsyncLoadSpineOperation(std::shared_ptr<SpineParam> param)
    : TaskOperation(SpineUtil::LoadSkeletonDataAssetAsync(std::move(param))) {}

Ref<SkeletonGraphic> SpineUtil::CreateSkeletonGraphic(const std::string& pathSpine, float scale,
                                                      Ref<SceneObject> parent, const std::string& name, Param param) {
  if (pathSpine.empty()) return Refuse("create skeleton animation error! spine path could't be null!");
  if (!param) param = std::make_shared<SpineParam>();
  // The parameter is shared, so this replaces the path in the caller's object as well.
  param->pathSpine = pathSpine;
  const Ref<SkeletonGraphic> graphic = CreateSkeletonGraphic(param);
  if (!graphic) return nullptr;

  SceneObject& object = graphic->GetObject();
  if (!name.empty()) object.SetName(name);
  if (parent) {
    object.SetParent(parent);
    object.SetLayer(parent->Layer());
  }
  object.SetLocalPosition({});
  // Multiplies with the scale that MakeSkeleton puts on the first bone: a `scale` of 2 doubles the
  // size that param->scale gives.
  object.SetLocalScale(Vec3(scale));
  return graphic;
}

Ref<SkeletonGraphic> SpineUtil::CreateSkeletonGraphic(Param param) {
  if (!param) return Refuse("create skeleton animation error! param could't be null!");
  const auto asset = BuildSkeletonDataAsset(*param);
  // The asset is never null here, though its parts may be. Making the skeleton before the scene
  // object means that a refusal, or a FormatError, leaves no empty object behind.
  const auto skeleton = asset->MakeSkeleton();
  if (!skeleton) return Refuse("build skeletonDataAsset failed!");
  const Ref<SkeletonGraphic> graphic = SceneObject::Create("New SkeletonAnimation")->Add<SkeletonGraphic>();
  graphic->SetSkeleton(skeleton);
  graphic->material = asset->material;
  return graphic;
}

// Doesn't stop at a missing part or report it here: callers get an asset in any case and must look
// at what it holds.
std::shared_ptr<SkeletonDataAsset> SpineUtil::BuildSkeletonDataAsset(const SpineParam& param) {
  const Keys keys(param);
  const auto asset = EmptyAsset(param);
  asset->atlas = FileSystem::Get().GetAsset<SpriteAtlas>(keys.atlas);
  asset->material = FileSystem::Get().GetAsset<Material>(keys.material);
  asset->skeletonData = FileSystem::Get().GetAsset<TextAsset>(keys.skeleton);
  return asset;
}

std::shared_ptr<AsyncLoadSpineOperation> SpineUtil::BuildSkeletonDataAssetAsync(Param param) {
  // Refused before any task exists, so the caller gets null rather than an operation that fails
  // later.
  if (!param) return Refuse("Build SkeletonDataAsset error! param is null!");
  return std::make_shared<AsyncLoadSpineOperation>(std::move(param));
}

Task<std::shared_ptr<SkeletonDataAsset>> SpineUtil::LoadSkeletonDataAssetAsync(Param param) {
  if (!param) throw Error("Build SkeletonDataAsset error! param is null!");
  const Keys keys(*param);
  const auto asset = EmptyAsset(*param);
  FileSystem& files = FileSystem::Get();
  // The operands of && run in order, each waiting for its load. When the atlas is missing, the
  // material and the skeleton are not even requested, and only the atlas is logged by Keep.
  const bool whole = Keep(asset->atlas, co_await files.GetAssetAsync<SpriteAtlas>(keys.atlas), keys.atlas) &&
                     Keep(asset->material, co_await files.GetAssetAsync<Material>(keys.material), keys.material) &&
                     Keep(asset->skeletonData, co_await files.GetAssetAsync<TextAsset>(keys.skeleton), keys.skeleton);
  co_return whole ? asset : nullptr;
}

void SpineController::OnCreate() {
  mUISpine = Get<SkeletonGraphic>();
  m3DSpine = Get<WorldSkeleton>();
}

void SpineController::OnEnable() {
  ReloadUISpine();
  Reload3DSpine();
}

void SpineController::ReloadUISpine() {
  // A graphic without a start clip is left as it is.
  if (mUISpine && !mUISpine->startClip.empty()) mUISpine->Play(mUISpine->startClip, mUISpine->startLoop);
}

void SpineController::Reload3DSpine() {
  if (m3DSpine) m3DSpine->Restart();
}

// Touches only the canvas skeleton. It also runs on disabling, so the tracks are empty until
// ReloadUISpine plays the start clip again.
void SpineController::ResetSetupPose() {
  if (mUISpine) mUISpine->Player().ClearTracks();
}

void SpineParam::Describe(Type<SpineParam>& type) {
  type.Constructor<>()
      .Field("scale", &SpineParam::scale)
      .Field("defaultMix", &SpineParam::defaultMix)
      .Field("pathSpine", &SpineParam::pathSpine)
      .Field("matSuffix", &SpineParam::matSuffix);
}

void SkeletonDataAsset::Describe(Type<SkeletonDataAsset>& type) {
  using Self = SkeletonDataAsset;
  type.Field("scale", &Self::scale)
      .Field("defaultMix", &Self::defaultMix)
      .Method("MakeSkeleton", &Self::MakeSkeleton)
      .Method("ShowOn", &Self::ShowOn);
}

void AsyncLoadSpineOperation::Describe(Type<AsyncLoadSpineOperation>& type) {
  type.Base<content::CustomAsyncOperation>().Property("assetObject", &AsyncLoadSpineOperation::assetObject);
}

void SpineUtil::Describe(Type<SpineUtil>& type) {
  // The lambdas choose between the two overloads, whose bare name would be ambiguous as a function
  // pointer.
  const auto placed = [](std::string path, float scale, Ref<SceneObject> parent, std::string name, Param param) {
    return CreateSkeletonGraphic(path, scale, parent, name, param);
  };
  // The defaults stand for the parent, the name and the parameter; with a null parameter, a
  // SpineParam with its default values is made.
  type.Static("CreateSkeletonGraphic", placed, {nullptr, "", nullptr})
      .Static("CreateSkeletonGraphic", [](Param param) { return CreateSkeletonGraphic(param); })
      .Static("BuildSkeletonDataAsset", &BuildSkeletonDataAsset)
      .Static("BuildSkeletonDataAssetAsync", &BuildSkeletonDataAssetAsync)
      .Static("LoadSkeletonDataAssetAsync", &LoadSkeletonDataAssetAsync);
}

void SpineController::Describe(Type<SpineController>& type) {
  type.Base<Component>()
      .Method("ReloadUISpine", &SpineController::ReloadUISpine)
      .Method("Reload3DSpine", &SpineController::Reload3DSpine)
      .Method("ResetSetupPose", &SpineController::ResetSetupPose);
}

}  // namespace ui
