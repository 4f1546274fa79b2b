#include "platform/slot/lua_scene_loader.h"

#include "engine/assets/catalogs.h"
#include "framework/state/globe_data.h"
#include "lua/classes/class_lua_global.h"
#include "lua/socket/tcp.h"
#include "platform/native/game_settings.h"
#include "platform/native/native_variants.h"

namespace platform::slot {
namespace {

constexpr float kPauseSeconds = 0.1f;

/// Messages find it by its name, so one that an earlier scene has left goes on serving; an object of that name without
/// the service does not count.
template <class T>
void KeepService(const char* name) {
  if (const Ref<SceneObject> earlier = Scenes::Find(name); earlier && earlier->Get<T>()) return;
  const Ref<SceneObject> object = SceneObject::Create(name);
  object->Add<T>();
  object->KeepAcrossScenes();
}

}  // namespace

void LuaSceneLoader::OnFirstFrame() {
  ApplyGameSettings(*this);
  CallAfter(kPauseSeconds, [this] { DelayStartLoad(); });
}

void LuaSceneLoader::DelayStartLoad() {
  KeepService<lua::Manager>("Manager");
  KeepService<AndroidNativeHelper>("AndroidNativeHelper");
  for (const std::string& label : framework::GlobeData::GetInstance().m_resourceConfig.lisCatalogLabels) {
    if (!label.ends_with("_lua")) continue;
    ++iLabelNum;
    StartRoutine(LoadLabel(label));
  }
}

Routine LuaSceneLoader::LoadLabel(std::string label) {
  Log::Info("LuaSceneLoader Load[{}]", label);
  // Counted as each asset is announced, and again as the completion handles it.
  const auto iTotalNum = std::make_shared<size_t>(0);
  const auto load =
      Catalogs::LoadAll(label, typeid(Object), Owner(this), [iTotalNum](const LoadedAsset&) { ++*iTotalNum; });
  co_await load;
  if (load->Failed()) co_return Log::Info("LuaSceneLoader AssetAALoader Load Failed! {}", load->ErrorText());
  FinishLabel(load->Results(), *iTotalNum);
}

void LuaSceneLoader::FinishLabel(const std::vector<LoadedAsset>& assets, size_t iTotalNum) {
  size_t iLoadedNum = 0;
  for (const LoadedAsset& asset : assets) {
    ++iLoadedNum;
    Keep(asset);
  }
  Log::Info("AssetAALoader iLoadedNum:{} iTotalNum:{} iFinishLabelNum:{} iLabelNum:{}", iLoadedNum, iTotalNum,
            iFinishLabelNum, iLabelNum);
  if (iLoadedNum >= iTotalNum) ++iFinishLabelNum;
  if (iFinishLabelNum >= iLabelNum) CallAfter(kPauseSeconds, [this] { EnableLevelStarter(); });
}

void LuaSceneLoader::Keep(const LoadedAsset& asset) {
  resCache.push_back(asset.object);
  const auto script = std::dynamic_pointer_cast<TextAsset>(asset.object);
  // Exactly a text asset: a kind made from one is no script.
  if (!script) return;
  const TextAsset& text = *script;
  if (typeid(text) != typeid(TextAsset) || !script->name.ends_with(".lua")) return;
  try {
    lua::ClassLuaGlobal::Get()->LoadClass(script->text);
  } catch (const Error& problem) {
    Log::Error("载入lua代码文件时错误{}\n{}", script->name, problem.what());
  }
}

void LuaSceneLoader::Describe(Type<LuaSceneLoader>& type) {
  type.Base<Component>().Field("levelStarter", &LuaSceneLoader::levelStarter);
}

}  // namespace platform::slot
