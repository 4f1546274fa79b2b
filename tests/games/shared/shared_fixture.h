// A billiards scene as far as the shared services need one: its models, its assets and a canvas.
#pragma once

#include "engine/audio/sound.h"
#include "engine/canvas/text/text.h"
#include "engine/host/host.h"
#include "framework/models/gd_util.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/sound_factory.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "games/prelude.h"
#include "tests/packing/content_test.h"

namespace games::shared {

/// For the active scene.
template <class Player = FactoryPlayerNode>
void MakeModels() {
  Host::Provide("com.base.AndroidApi", "GetSelfAppVersion", [](Arguments) { return Value("1.0"); });
  GdUtil::Init<Player, FactoryTableItem, FactoryGlobalParams>();
}

class SharedTest : public support::ContentTest {
 protected:
  SharedTest() { StartScene(); }

  void StartScene() {
    MakeModels();
    LoadLabels({"common"});
    // As a match scene does: the award's titles and the captions of the boxes are put up by name.
    for (const char* atlas : {"A_Game_GetAward_ui_res", "8ball_CommPop_ui_res"}) {
      UISpriteAtlas::AddSpriteAtlas(AssetsHelper::Get<SpriteAtlas>(atlas));
    }
    SoundFactory::GetInstance()->SetAssetType(AssetUtil::kSceneAssets);
    m_canvas = Build(R"({"Canvas": {}})");
    Audio::Started().Add(m_canvas, [this](SoundSource& source) {
      m_heard.push_back(source.GetSound()->Name());
      m_lastVolume = source.Volume();
    });
  }

  /// Puts a loaded template on the canvas and gives it its component, as the scenes do.
  template <class T>
  Ref<T> Place(const std::string& key) {
    const Ref<SceneObject> panel = AssetsHelper::Get<SceneObject>(key);
    panel->SetParent(m_canvas);
    return panel->Add<T>();
  }

  static std::string TextAt(Ref<Component> panel, std::string_view path) { return panel->At<Text>(path)->GetText(); }
  /// The clips that were started since the last call.
  std::vector<std::string> TakeHeard() { return std::exchange(m_heard, {}); }

  Ref<SceneObject> m_canvas;
  float m_lastVolume = -1;

 private:
  std::vector<std::string> m_heard;
};

}  // namespace games::shared
