/*
 * Plays a named sound when a button or toggle is clicked, if isPlaySound is set.
 */
#include "media/sound/click_sounds.h"

#include "media/sound/sound_manager.h"

namespace media {

void ClickSound::PlayClickSound() const {
  if (isPlaySound) SoundManager::PlayIfPresent(soundName);
}

void ButtonSound::OnCreate() {
  if (const Ref<Button> button = Get<Button>()) button->Clicked.Add(this, [this] { PlayClickSound(); });
}

void SoundToggle::OnPointer(PointerEvent& event) {
  // Read first, since Toggle::OnPointer gets the event by mutable reference and could change it.
  const bool clicked = event.action == PointerAction::Click;
  Toggle::OnPointer(event);
  if (clicked) PlayClickSound();
}

}  // namespace media
