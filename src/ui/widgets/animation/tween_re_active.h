// Components that play the tweens of their object again whenever it is shown.
#pragma once

#include "engine/anim/tween_player.h"
#include "ui/prelude.h"

namespace ui {

// Collects the tweens of one property when it is created, and from then on switches just those. A
// tween added to the object later is not in the list.
template <Tweened property>
class TweenReActive : public Component {
  void OnCreate() override {
    m_tweens = GetObject().template GetAll<TweenPlayer>();
    std::erase_if(m_tweens, [](const Ref<TweenPlayer>& tween) { return tween->property != property; });
  }
  void OnEnable() override {
    for (const Ref<TweenPlayer>& tween : m_tweens) {
      // The list is kept from creation, so a tween in it may be gone by now.
      if (!tween) continue;
      // Undoes the switching off in OnDisable before the tween starts over.
      tween->SetEnabled(true);
      tween->Restart();
    }
  }
  void OnDisable() override {
    for (const Ref<TweenPlayer>& tween : m_tweens) {
      if (tween) tween->SetEnabled(false);
    }
  }

  std::vector<Ref<TweenPlayer>> m_tweens;
};

using TweenAlphaReActive = TweenReActive<Tweened::Alpha>;
using TweenPositionReActive = TweenReActive<Tweened::Position>;
using TweenScaleReActive = TweenReActive<Tweened::Scale>;

}  // namespace ui
