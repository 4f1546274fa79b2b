// Small operations that scripts call as methods of engine objects, and that the content packages use.
#pragma once

#include "engine/io/web_transfer.h"
#include "engine/pictures/texture.h"
#include "lua/prelude.h"

namespace lua {

struct MonoExtension {
  /// A name that is no layer gives bit 31.
  static int32_t NameToLayerMask(std::string_view name);
  /// A GET with a random query that no cache knows; blank for a blank address. WebRequest::Send sends it.
  static WebQuery GetAntiCacheRequest(std::string_view url, int timeout);
  /// Ends when the operation does, however that ends.
  static Task<> GetAwaiter(std::shared_ptr<Operation> operation);
  static Ref<Component> AddTypeComponent(SceneObject& object, const std::string& type);
  static Bytes EncodeTexToPNG(const Texture& texture) { return texture.Pixels().EncodePng(); }

  static void Describe(Type<MonoExtension>& type);
};

}  // namespace lua
