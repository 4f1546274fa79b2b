/*
 * Handles the microphone's permission through the native bridge. A request adds three handlers,
 * and whichever of them hears the answer takes all three off again.
 */
#include "media/voice/voice_system.h"

#include "engine/io/folders.h"

namespace media {

using platform::NativeHelper;

bool VoiceSystem::GetHasMicrophone() {
  if (const Ref<NativeHelper> bridge = NativeHelper::Get()) return bridge->GetHasMicrophone();
  Log::Error("NativeHelper.Get() is null !!");
  return false;
}

void VoiceSystem::RequestMicrophone() {
  const Ref<NativeHelper> bridge = NativeHelper::Get();
  // GetHasMicrophone comes first because it logs the missing bridge. When permission is already
  // there, no handler is called.
  if (GetHasMicrophone() || !bridge) return;
  // Added before the request, so that even an immediate answer is heard.
  bridge->onPermissionGranted.Add(this, &VoiceSystem::PermissionGranted);
  bridge->onPermissionDenied.Add(this, &VoiceSystem::PermissionDenied);
  bridge->onPermissionDeniedAndDontAskAgain.Add(this, &VoiceSystem::PermissionDeniedAndDontAskAgain);
  bridge->RequestMicrophone();
}

void VoiceSystem::RemoveAllPermissionEvent() {
  const Ref<NativeHelper> bridge = NativeHelper::Get();
  if (!bridge) return;
  // Only one of the three events fires for an answer; the other handlers would otherwise stay for
  // the next request.
  bridge->onPermissionGranted.Remove(Owner(this));
  bridge->onPermissionDenied.Remove(Owner(this));
  bridge->onPermissionDeniedAndDontAskAgain.Remove(Owner(this));
}

std::string VoiceSystem::GetLogPath() const { return Folders::Data() / "voice_system_log.log"; }

}  // namespace media
