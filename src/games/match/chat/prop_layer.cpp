/*
 * Shows a thrown prop as a clone of one template object that flies from one place to another,
 * plays its hit clip there and destroys itself. ShowFaceAni checks the id and the number in flight
 * before it clones anything, then hands over to FlyingProp::SetAniInfo. The row of kProps found
 * there drives the rest: pictures, tween times, twist and sound. The tween and the Land routine
 * run side by side on the same times, with no signal between them.
 */
#include "games/match/chat/prop_layer.h"

#include "engine/anim/figures.h"
#include "engine/anim/tween.h"
#include "engine/canvas/image.h"
#include "framework/common/common_method.h"
#include "framework/resources/asset_util.h"
#include "games/shared/sound_manage.h"

namespace games::match {
namespace {

enum class SoundAt { Launch, Impact };
/// What the icon does on its way. A fling is a spin that is mirrored by the direction.
enum class Twist { None, Spin, Fling, Tilt };

}  // namespace

// One row of kProps. In each row, shrink is no longer than move, so the icon is back at its own
// size when it lands.
struct PropLayer::FlyingProp::Prop {
  int id;
  const char* hitClip;
  const char* sound;
  SoundAt soundAt;
  /// Seconds. The icon grows, and then moves, shrinks and twists at once; 0 leaves that part out.
  float grow, move, shrink;
  Twist twist;
};

namespace {

using Prop = PropLayer::FlyingProp::Prop;
using enum SoundAt;
using enum Twist;

// clang-format off
constexpr Prop kProps[] = {
    {0,  "1_rtx",  "sound_ani_slipper", Launch, 0.2f,  0.7f, 0.6f, Fling},
    {1,  "2_gb",   "sound_ani_beer",    Launch, 0.1f,  0.5f, 0.5f, None},
    {2,  "3_rll",  "sound_ani_durian",  Impact, 0.1f,  0.6f, 0.6f, Spin},
    {3,  "5_rjd",  "sound_ani_egg",     Launch, 0.1f,  0.6f, 0.6f, Spin},
    {4,  "7_KISS", "sound_ani_kiss",    Launch, 0.05f, 0.5f, 0,    None},
    {5,  "6_sq2",  "sound_ani_money",   Impact, 0,     0.4f, 0,    None},
    {10, "1_sz",   "sound_ani_brush",   Impact, 0.05f, 0.5f, 0,    Tilt},
    {11, "2_gp",   "sound_ani_beer",    Launch, 0.05f, 0.5f, 0,    None},
    {12, "3_zd",   "sound_ani_bomb",    Launch, 0.05f, 0.6f, 0.6f, Spin},
    {13, "5_st",   "sound_ani_labber",  Impact, 0.05f, 0.5f, 0,    None},
    {14, "6_ax",   "sound_ani_love",    Launch, 0,     0.4f, 0,    None},
    {15, "4_zj",   "sound_ani_gold",    Impact, 0.1f,  0.6f, 0,    None},
};
// clang-format on

constexpr int kFirstVipProp = 10;
// A factor on the icon's own scale, not an absolute scale.
constexpr float kGrownScale = 1.5f;
constexpr float kTiltDegrees = 70;

}  // namespace

// The order matters: Dress may mirror the icon, and StartFlight reads the icon's scale afterwards,
// so that growing and shrinking keep the mirroring. m_prop points into the constant table, so it
// stays valid for the whole flight.
void PropLayer::FlyingProp::SetAniInfo(int prop, Vec3 from, Vec3 to) {
  m_prop = std::ranges::find(kProps, prop, &Prop::id);
  if (m_prop == std::end(kProps)) return GetObject().Destroy();
  const bool rightward = to.x > from.x;
  Dress(rightward);
  GetObject().SetPosition(from);
  PlaySoundAt(true);
  StartFlight(to, rightward);
  StartRoutine(Land());
}

void PropLayer::FlyingProp::OnCreate() {
  m_icon = At("ImgIcon");
  m_hit = At("AniSpine");
}

void PropLayer::FlyingProp::Dress(bool rightward) {
  m_hit->SetActive(false);
  // Picture names count from 1 in each of the two groups: id 3 gives icon_4, and id 12 gives vip3.
  std::string sprite = fmt::format("8ball_grxx_dj_icon_{}", m_prop->id + 1);
  if (m_prop->id >= kFirstVipProp) {
    sprite = fmt::format("8ball_grxx_dj_icon_vip{}", m_prop->id - kFirstVipProp + 1);
    m_hit->Get<SkeletonGraphic>()->SetSkeleton(AssetUtil::GetAsset<Skeleton>("eff_spine_vipst_hdtb_SkeletonData"));
  }
  CommonMethod::ChangeSpriteFromAssets(m_icon->Get<Image>(), sprite);
  // Just one of the two is mirrored: the hit when flying right, the icon when flying left.
  if (m_prop->twist == Fling) (rightward ? m_hit : m_icon)->SetLocalScale({-1, 1, 1});
}

void PropLayer::FlyingProp::StartFlight(Vec3 to, bool rightward) {
  const Vec3 scale = m_icon->LocalScale();
  // Then starts a step after the ones before it, and With runs alongside the last one. Prop 0
  // grows for 0.2 s, then moves and turns for 0.7 s while it shrinks in the first 0.6 s. A
  // mirrored icon goes from (-1, 1, 1) to (-1.5, 1.5, 1.5) and back.
  const Tween flight = Tween::Sequence(&GetObject());
  if (m_prop->grow > 0) flight.Then(Tween::Scale(m_icon, scale * kGrownScale, m_prop->grow));
  flight.Then(Tween::Move(&GetObject(), to, m_prop->move));
  if (m_prop->shrink > 0) flight.With(Tween::Scale(m_icon, scale, m_prop->shrink));
  if (m_prop->twist == None) return;
  // Spin and Fling make one full turn; Tilt leans 70 degrees, negative when flying right.
  const float degrees = m_prop->twist != Tilt ? 360 : rightward ? -kTiltDegrees : kTiltDegrees;
  flight.With(Tween::Turn(m_icon, {0, 0, degrees}, m_prop->move));
}

Routine PropLayer::FlyingProp::Land() {
  // Must equal the length of the tween up to the end of the move, or the hit would show before or
  // after the arrival: 0.2 + 0.7 = 0.9 s for prop 0. Shrink is left out because it runs during the
  // move.
  co_await Seconds(m_prop->grow + m_prop->move);
  PlaySoundAt(false);
  m_icon->SetActive(false);
  m_hit->SetActive(true);
  const Ref<SkeletonGraphic> figure = m_hit->Get<SkeletonGraphic>();
  figure->Play(m_prop->hitClip);
  co_await Seconds(figure->Player().ClipLength(m_prop->hitClip));
  GetObject().Destroy();
}

void PropLayer::FlyingProp::PlaySoundAt(bool launch) const {
  // Called once with true at the start and once with false on landing; exactly one of the two
  // calls matches the row, so each prop sounds once.
  if ((m_prop->soundAt == Launch) == launch) shared::BLD_SoundManage::PlayEffectSound(m_prop->sound);
}

void PropLayer::ShowFaceAni(int prop, Vec3 from, Vec3 to) {
  const Prop* found = std::ranges::find(kProps, prop, &Prop::id);
  if (found == std::end(kProps)) return;
  if (InFlight() >= kMostInFlight) {
    ++m_dropped;
    // The first drop is logged at once, since the time starts at -1. After a line at 10.0 s, three
    // drops by 10.9 s are only counted, and one at 11.0 s logs all 4 and resets the count.
    if (const double now = Clock::Real(); m_droppedLoggedAt < 0 || now - m_droppedLoggedAt >= 1) {
      Log::Warning("{} props are dropped, as {} are in flight", std::exchange(m_dropped, 0), kMostInFlight);
      m_droppedLoggedAt = now;
    }
    return;
  }
  const Ref<SceneObject> object = AssetsHelper::Get<SceneObject>("a_game_ani_face")->Clone(&GetObject());
  object->SetName(fmt::format("ani_face_{}", prop));
  object->SetActive(true);
  CommonMethod::AjustOrder(object, BaseOrder);
  object->Add<FlyingProp>()->SetAniInfo(prop, from, to);
}

int PropLayer::InFlight() const {
  // One that lands in this frame counts until the frame ends.
  return static_cast<int>(std::ranges::count_if(GetObject().Children(), [](const Ref<SceneObject>& child) {
    return static_cast<bool>(child->Get<FlyingProp>());
  }));
}

void PropLayer::ClearAllAni() {
  for (const Ref<SceneObject>& child : GetObject().Children()) {
    // Children without a FlyingProp are not this layer's throws and stay.
    if (!child->Get<FlyingProp>()) continue;
    // Hidden as well as destroyed, because a destroyed object stays among the children until the
    // frame ends.
    child->SetActive(false);
    child->Destroy();
  }
}

void PropLayer::Describe(Type<PropLayer>& type) {
  type.Base<Component>()
      .Field("BaseOrder", &PropLayer::BaseOrder)
      .Method("ShowFaceAni", &PropLayer::ShowFaceAni)
      .Method("ClearAllAni", &PropLayer::ClearAllAni);
}

}  // namespace games::match
