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

/// Messages find it by its name, so one that an earlier scene has left goes on serving.
template <class T>
void KeepService(const char* name) {
  if (Scenes::Find(name)) return;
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
  const auto load = Catalogs::LoadAll(label);
  co_await load;
  if (load->Failed()) co_return Log::Info("LuaSceneLoader AssetAALoader Load Failed! {}", load->ErrorText());

  for (const LoadedAsset& asset : load->Results()) Keep(asset);
  Log::Info("AssetAALoader iLoadedNum:{0} iTotalNum:{0} iFinishLabelNum:{1} iLabelNum:{2}", load->Results().size(),
            iFinishLabelNum, iLabelNum);
  if (++iFinishLabelNum >= iLabelNum) CallAfter(kPauseSeconds, [this] { EnableLevelStarter(); });
}

void LuaSceneLoader::Keep(const LoadedAsset& asset) {
  resCache.push_back(asset.object);
  const auto script = std::dynamic_pointer_cast<TextAsset>(asset.object);
  if (!script || !script->name.ends_with(".lua")) return;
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
