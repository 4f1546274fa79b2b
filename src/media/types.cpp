#include "media/types.h"

#include "media/sound/click_sounds.h"
#include "media/sound/sound_manager.h"

namespace media {

void RegisterMediaTypes() {
  Register<SoundLoader>("SoundLoader");
  Register<SoundManager>("SoundManager");
  Register<ButtonSound>("ButtonSound");
  Register<SoundToggle>("SoundToggle");
}

}  // namespace media
