/*
 * Makes the animation types known by name to the type registry and teaches the asset system to
 * decode clips and skeletons; a skeleton's sprites are looked up while it is being decoded, so
 * they are loaded within its own load.
 */
#include "engine/anim/types.h"

#include "engine/anim/clip.h"
#include "engine/anim/figures.h"
#include "engine/anim/tween_player.h"
#include "engine/assets/assets.h"

namespace engine {

void RegisterAnimTypes() {
  RegisterEase();
  RegisterEnum<LoopMode>("LoopMode", {{"Restart", LoopMode::Restart}, {"Yoyo", LoopMode::Yoyo}});
  RegisterEnum<ClipWrap>("ClipWrap",
                         {{"Once", ClipWrap::Once}, {"Loop", ClipWrap::Loop}, {"PingPong", ClipWrap::PingPong}});
  Register<Tween>("Tween");
  RegisterEnum<Tweened>("Tweened", {{"position", Tweened::Position},
                                    {"rotation", Tweened::Rotation},
                                    {"scale", Tweened::Scale},
                                    {"alpha", Tweened::Alpha}});
  Register<TweenPlayer>("TweenPlayer");
  Register<Clip>("Clip");
  Register<ClipState>("ClipState");
  Register<ClipPlayer>("ClipPlayer");
  Register<Skeleton>("Skeleton");
  Register<SkeletonPlayer>("SkeletonPlayer");
  Register<SkeletonGraphic>("SkeletonGraphic");
  Register<WorldSkeleton>("WorldSkeleton");
  Register<ParticleSettings>("ParticleSettings");
  Register<ParticleSpray>("ParticleSpray");
  Register<Particles>("Particles");
  Register<WorldParticles>("WorldParticles");

  // A clip is named by the asset's title, so "ui/pop" calls itself "pop".
  Assets::AddDecoder<Clip>("clip", [](const AssetFile& file) { return Clip::Parse(file.title, AsText(file.bytes)); });
  Assets::AddDecoder<Skeleton>("skeleton", [](const AssetFile& file) {
    return Skeleton::Parse(AsText(file.bytes), [](const std::string& name) {
      auto sprite = Assets::Find<Sprite>(name);
      // A name that no catalog has is logged and null goes back to the parser, while a sprite that
      // is there but cannot be loaded makes Find throw.
      if (!sprite) Log::Error("There is no sprite \"{}\"", name);
      return sprite;
    });
  });
}

}  // namespace engine
