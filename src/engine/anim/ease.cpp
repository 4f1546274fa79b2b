/*
 * Bends progress between 0 and 1 by easing families, each written once in its "in" form. Eased
 * finds family and form by arithmetic on the enumeration, so its values must follow the table's
 * order in threes, In, Out and InOut, from InSine on. RegisterEase gives the values their names.
 */
#include "engine/anim/ease.h"

#include "engine/core/types/type.h"

namespace engine {
namespace {

// The arcs describe the "out" form, so this is evaluated at 1 - t and flipped. Neighbouring arcs
// meet at 1, where the bounce touches.
float Bounce(float t) {
  const float out = 1 - t;
  const auto arc = [out](float centre, float height) { return 7.5625f * (out - centre) * (out - centre) + height; };
  if (out < 1 / 2.75f) return 1 - arc(0, 0);
  if (out < 2 / 2.75f) return 1 - arc(1.5f / 2.75f, 0.75f);
  if (out < 2.5f / 2.75f) return 1 - arc(2.25f / 2.75f, 0.9375f);
  return 1 - arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" form of each family, in the enumeration's order; the other two forms are mirrors of it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  // Written as a negation so that NaN gives 0 too. Pinning both ends matters for formulas that
  // miss them: Expo would give 2^-10 at 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Step) return 0;
  // Values outside the families act as Linear, which keeps the index below within the table.
  if (ease <= Ease::Linear || ease > Ease::Step) return t;
  // Index 4 is family 1, form 1, which is OutQuad: at 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  // Two half-size copies, the second mirrored: InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

void RegisterEase() {
// FAMILY(Sine) expands to the entries InSine, OutSine and InOutSine.
#define FAMILY(name) \
  {"In" #name, Ease::In##name}, {"Out" #name, Ease::Out##name}, { "InOut" #name, Ease::InOut##name }
  RegisterEnum<Ease>("Ease", {{"Linear", Ease::Linear},
                              {"Step", Ease::Step},
                              FAMILY(Sine),
                              FAMILY(Quad),
                              FAMILY(Cubic),
                              FAMILY(Quart),
                              FAMILY(Quint),
                              FAMILY(Expo),
                              FAMILY(Circ),
                              FAMILY(Back),
                              FAMILY(Elastic),
                              FAMILY(Bounce)});
#undef FAMILY
}

}  // namespace engine
