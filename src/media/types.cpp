/*
 * Puts the types of the media folder into the type registry under the names given as strings. The
 * shadow and material property types come from helper functions of their own, and the rest are
 * listed one by one.
 */
#include "media/types.h"

#include "media/effects/mat_properties.h"
#include "media/effects/ui_set_dark.h"
#include "media/effects/ui_slide_texture.h"
#include "media/pictures/image_capturer.h"
#include "media/pictures/slider_renderer.h"
#include "media/shadows/shadow_buffers.h"
#include "media/sound/click_sounds.h"
#include "media/sound/sound_manager.h"
#include "media/voice/chat_audio_mgr.h"
#include "media/voice/voice_mgr.h"

namespace media {

// Runs as one step of module::RegisterTypes, after the framework's types. A new type goes below
// its base class.
void RegisterMediaTypes() {
  RegisterShadowTypes();
  RegisterMatPropertyTypes();
  Register<UISetDark>("UISetDark");
  Register<UISlideTexture>("UISlideTexture");
  Register<SliderRenderer>("SliderRenderer");
  Register<CustomizeSliderRenderer>("CustomizeSliderRenderer");
  Register<DragonTigerSliderRenderer>("DragonTigerSliderRenderer");
  RegisterEnum<TextureFormat>("TextureFormat", {{"RGB24", TextureFormat::RGB24}, {"RGBA32", TextureFormat::RGBA32}});
  Register<ImageCapturer>("ImageCapturer");
  Register<SoundLoader>("SoundLoader");
  Register<SoundManager>("SoundManager");
  Register<ButtonSound>("ButtonSound");
  Register<SoundToggle>("SoundToggle");
  Register<VoiceMgr>("VoiceMgr");
  Register<ChatAudioMgr>("ChatAudioMgr");
}

}  // namespace media
