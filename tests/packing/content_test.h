// The fixture of tests that use the module's own packed content. Their program links `packed_content`.
#pragma once

#include "content/packages/file_system.h"
#include "engine/assets/assets.h"
#include "framework/resources/asset_loader.h"
#include "module/types.h"
#include "tests/support/canvas_test.h"

namespace support {

class ContentTest : public CanvasTest {
 protected:
  ContentTest() { module::RegisterTypes(); }

  /// Builds the template of that name, such as "kit/button".
  static engine::Ref<engine::SceneObject> Instantiate(std::string_view name,
                                                      engine::Ref<engine::SceneObject> parent = {}) {
    return engine::Assets::Get<engine::Template>(name)->Instantiate(parent);
  }

  /// Starts the package registry, and loads the class scripts of "Default" and of the attached packages.
  void SetUpPackages() {
    using content::FileSystem;
    for (const auto step : {&FileSystem::Init, &FileSystem::SetUpDefaultDLCEnv, &FileSystem::SetUpAttachDLCEnv}) {
      const engine::Task<> task = (FileSystem::Get().*step)();
      ASSERT_TRUE(AwaitOutside([&] { return task.IsDone(); }, kFrameSeconds));
      ASSERT_EQ(task.ErrorText(), "");
    }
    std::vector<std::string> errors = TakeLogged(engine::LogLevel::Error);
    std::erase_if(errors, [](const auto& error) { return error.starts_with("DownloadableContent CreateDLC"); });
    for (const std::string& error : errors) engine::Log::Error(error);
  }

  /// Fills the asset cache as a scene does when it starts: `LoadLabels({"common", "8ball"})`.
  void LoadLabels(const std::vector<std::string>& labels) {
    struct Outcome : framework::IAssetLoadEvent {
      void SetCurrentProcess(int, int, int, float) override {}
      void LoadAssetError(const std::string& text) override { error = text; }
      void LoadAssetFinal() override { error = ""; }
      std::optional<std::string> error;
    };
    const auto warehouse = engine::SceneObject::Create("Warehouse");
    for (const std::string& label : labels) {
      const auto outcome = std::make_shared<Outcome>();
      warehouse->GetOrAdd<framework::AssetAALoader>()->StartLoad(outcome, warehouse, label);
      ASSERT_TRUE(AwaitOutside([&] { return outcome->error.has_value(); }, kFrameSeconds)) << label;
      ASSERT_EQ(outcome->error, "") << label;
    }
  }
};

}  // namespace support
