/*
 * Creates one full-size child object for each window layer and hands these out by type. One table
 * of names and types feeds both the enum that scripts see and the loop in OnCreate, so a script's
 * name for a layer is also the name of its scene object. The map filled in OnCreate serves
 * GetLayer until OnDestroy empties it.
 */
#include "ui/windows/layer_manager.h"

#include "engine/canvas/rect_transform.h"

namespace ui {
namespace {

using enum EWindowType;

// OnCreate makes the children in this order. End is listed for the scripts alone and gets no
// object.
const std::initializer_list<std::pair<const char*, EWindowType>> kWindowTypes = {{"Lowest", Lowest},
                                                                                 {"Bottom", Bottom},
                                                                                 {"Low", Low},
                                                                                 {"Normal", Normal},
                                                                                 {"High", High},
                                                                                 {"Above", Above},
                                                                                 {"Top", Top},
                                                                                 {"Topmost", Topmost},
                                                                                 {"BlackScreen", BlackScreen},
                                                                                 {"VersionUpdate", VersionUpdate},
                                                                                 {"End", End}};

}  // namespace

void RegisterWindowTypeEnum() { RegisterEnum<EWindowType>("EWindowType", kWindowTypes); }

void LayerManager::OnCreate() {
  for (const auto& [name, type] : kWindowTypes) {
    if (type == End) continue;
    const Ref<SceneObject> layer = _windowTypeDic[type] = SceneObject::Create(name, &GetObject());
    layer->Add<RectTransform>()->SetMargins({});
  }
}

void LayerManager::OnDestroy() {
  // The map is emptied before the first layer goes, so a GetLayer call made during the destruction
  // finds nothing instead of a layer that is being destroyed.
  for (const auto& [type, layer] : std::exchange(_windowTypeDic, {})) {
    if (layer) layer->DestroyNow();
  }
  GetObject().Destroy();
}

Ref<SceneObject> LayerManager::GetLayer(EWindowType type) const {
  // A find, unlike operator[], adds no empty entry when the type is End or the map has been
  // emptied.
  const auto found = _windowTypeDic.find(type);
  return found == _windowTypeDic.end() ? nullptr : found->second;
}

void LayerManager::Describe(Type<LayerManager>& type) {
  type.Base<Component>().Method("GetLayer", &LayerManager::GetLayer);
}

}  // namespace ui
