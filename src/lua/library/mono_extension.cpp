#include "lua/library/mono_extension.h"

#include "engine/core/text/strings.h"
#include "engine/scene/layers.h"

namespace lua {

int32_t MonoExtension::NameToLayerMask(std::string_view name) {
  // A name that no layer has is layer -1, whose low five bits make 31.
  return static_cast<int32_t>(1u << (static_cast<unsigned>(Layers::NameToLayer(name)) & 31u));
}

WebQuery MonoExtension::GetAntiCacheRequest(std::string_view url, int timeout) {
  if (IsBlank(url)) return {};
  return {fmt::format("{}?{}", url, Random::Int(0, 999'999'999)), static_cast<double>(timeout)};
}

Task<> MonoExtension::GetAwaiter(std::shared_ptr<Operation> operation) { co_await operation; }

Ref<Component> MonoExtension::AddTypeComponent(SceneObject& object, const std::string& type) {
  return FromValue<Ref<Component>>(CallByName(object, "Add", ValueList{type}));
}

void MonoExtension::Describe(Type<MonoExtension>& type) {
  type.Static("NameToLayerMask", &NameToLayerMask)
      .Static("GetAntiCacheRequest", &GetAntiCacheRequest)
      .Static("GetAwaiter", &GetAwaiter)
      .Static("AddTypeComponent", &AddTypeComponent)
      .Static("EncodeTexToPNG", &EncodeTexToPNG);
}

}  // namespace lua
