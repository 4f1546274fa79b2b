/*
 * Darkens the graphics beneath an object and stops its animations, models and particles, then
 * undoes both. SetDark drives it: on the way to dark, Darken saves each graphic's colour in mCache
 * before changing it, and on the way back the saved colours are restored and the cache is emptied.
 */
#include "media/effects/ui_set_dark.h"

#include "engine/anim/clip.h"
#include "engine/anim/figures.h"
#include "engine/render/world/shapes.h"

namespace media {
namespace {

template <class T>
void EnableAll(const SceneObject& root, bool enabled) {
  for (const Ref<T>& component : root.GetAllInChildren<T>()) component->SetEnabled(enabled);
}

template <class T>
void PlayAll(const SceneObject& root, bool playing) {
  for (const Ref<T>& particles : root.GetAllInChildren<T>())
    playing ? particles->Spray().Play() : particles->Spray().Stop(true);
}

}  // namespace

void UISetDark::SetDark(bool isDark) {
  dark = isDark;
  EnableAll<ClipPlayer>(GetObject(), !dark);
  EnableAll<Model>(GetObject(), !dark);
  PlayAll<Particles>(GetObject(), !dark);
  PlayAll<WorldParticles>(GetObject(), !dark);
  if (dark) {
    for (const Ref<Graphic>& graphic : GetObject().GetAllInChildren<Graphic>()) Darken(*graphic);
    return;
  }
  // Emptying the cache lets the next darkening record fresh colours. A graphic that is gone or has
  // moved out from under this object is left alone.
  for (const auto& [graphic, color] : std::exchange(mCache, {})) {
    if (graphic && graphic->GetObject().IsWithin(GetObject())) graphic->SetColor(color);
  }
}

void UISetDark::Darken(Graphic& graphic) {
  // When SetDark(true) is repeated, the colour is already dark; saving it again would lose the
  // original.
  const bool known = std::ranges::any_of(mCache, [&](const auto& entry) { return entry.first.Get() == &graphic; });
  if (!known) mCache.emplace_back(&graphic, graphic.GetColor());
  graphic.SetColor(TranColorToDark(graphic.GetColor()));
}

Color UISetDark::TranColorToDark(Color color) const {
  const float brightness = std::max({color.r, color.g, color.b});
  // Black has no hue to scale and would divide by zero, so it becomes a grey.
  if (brightness <= 0) return {darkV, darkV, darkV, color.a};
  // With darkV 0.5, {0.8, 0.4, 0} has brightness 0.8 and factor 0.625, giving {0.5, 0.25, 0}.
  const float factor = darkV / brightness;
  return color * Color{factor, factor, factor, 1};
}

void UISetDark::Describe(Type<UISetDark>& type) {
  type.Base<Component>()
      .Field("darkV", &UISetDark::darkV)
      .Property("dark", &UISetDark::dark, &UISetDark::SetDark)
      .Method("SetDark", &UISetDark::SetDark)
      .Method("TranColorToDark", &UISetDark::TranColorToDark);
}

}  // namespace media
