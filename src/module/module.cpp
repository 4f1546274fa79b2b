#include "module/module.h"

#include "engine/assets/catalogs.h"
#include "module/types.h"

namespace module {

using namespace engine;

void Wire() {}

Module::Module() {
  RegisterTypes();
  Wire();
}

void Module::Start(const std::string& scene) {
  auto found = Assets::BuiltIn<Template>(scene);
  if (!found) found = Catalogs::LoadNow<Template>(scene);
  if (!found) throw Error("there is no scene \"{}\"", scene);
  Scenes::LoadNow(*found);
}

void Module::SetInBackground(bool inBackground) {
  if (std::exchange(m_inBackground, inBackground) == inBackground) return;
  Engine::SetFocus(!inBackground);
  Engine::SetPaused(inBackground);
}

}  // namespace module
