#include "content/packages/test_dlc.h"

#include "engine/assets/catalogs.h"

namespace content {
namespace {
constexpr char kSlot[] = "Slot";
}

void TestDLC::TestSlot() {
  if (!GetSlotDLC()) StartRoutine(CoCheckSlotUpdate(FileSystem::Get().AddDLC(kSlot)));
}

FileSystem::Package TestDLC::GetSlotDLC() { return FileSystem::Get().GetDLC(kSlot); }

Routine TestDLC::CoCheckSlotUpdate(FileSystem::Package slot) {
  co_await slot->CheckUpdate();
  co_await slot->UpdateAsset([](float percent) { Log::Info("percent: {0}", percent); });
  co_await slot->CoSetUpEnv();
  SetUpSlot(slot);
}

Task<> TestDLC::SetUpSlot(FileSystem::Package slot) {
  for (const auto& file : co_await slot->GetAllAssetAt<TextAsset>("Lua")) Log::Info(" {}:  {}", file->name, file->text);
  for (const auto& catalog : Catalogs::Registered()) Log::Info(catalog->Id());
  co_await slot->SetUpLua();
  slot->CoLoadScene("SceneStreamed", "SlotScene");
}

}  // namespace content
