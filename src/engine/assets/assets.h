// Assets by name, and the decoders that make objects of their packed bytes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/bytes.h"
#include "engine/core/types/type.h"

namespace engine {

/// An asset that is not there, cannot be fetched, or is refused.
class AssetError : public Error {
  using Error::Error;
};

/// What a decoder is given. The bytes last only for the call.
struct AssetFile {
  std::string name;   ///< "kit/button_green"
  std::string title;  ///< "button_green": what the object calls itself.
  ByteView bytes;
};

/// The kind "text": tables, settings, scripts.
class TextAsset : public Object {
 public:
  TextAsset(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}

  static void Describe(Type<TextAsset>& type);

  std::string name;
  std::string text;
};

/// An asset's name is its path under assets/ without the extension, whichever bundle holds it. It is decoded once and
/// then shared. These calls block, and fetch the bundle if they must; Catalogs has the ones that do not. Main thread.
class Assets {
 public:
  /// May call Find or Get for the assets that this one refers to. Throws on bad bytes.
  using Decoder = std::function<std::shared_ptr<Object>(const AssetFile&)>;

  /// Lasts for the process; call it from the folder's Register...Types. A kind may have a decoder for each of several
  /// classes (a picture as a Sprite and as a Texture): the class asked for picks one, and the first serves otherwise.
  template <class T>
  static void AddDecoder(const std::string& kind, std::function<std::shared_ptr<T>(const AssetFile&)> decoder) {
    AddDecoder(kind, typeid(T), std::move(decoder));
  }

  /// Null when there is no such asset or it is not a T. Throws AssetError when it is there but cannot be had.
  template <class T>
  static std::shared_ptr<T> Find(std::string_view name) {
    return std::dynamic_pointer_cast<T>(Find(name, typeid(T)));
  }

  /// Throws AssetError where Find gives null.
  template <class T>
  static std::shared_ptr<T> Get(std::string_view name) {
    if (auto asset = Find<T>(name)) return asset;
    throw AssetError("There is no {} named \"{}\"", ReadableName(typeid(T)), name);
  }

  /// A built-in resource by its path, such as "Prefabs/LoadingPanel"; otherwise as Find.
  template <class T>
  static std::shared_ptr<T> BuiltIn(std::string_view path) {
    return std::dynamic_pointer_cast<T>(BuiltIn(path, typeid(T)));
  }

  /// For a class known only at run time. It picks the decoder; the caller checks what comes back.
  static std::shared_ptr<Object> Find(std::string_view name, const std::type_info& type);
  static std::shared_ptr<Object> BuiltIn(std::string_view path, const std::type_info& type);
  /// Whether assets of this kind decode to this class or to one registered as derived from it.
  static bool Decodes(std::string_view kind, const std::type_info& type);

  /// Forgets the assets that nothing else holds, and closes the bundles.
  static void UnloadUnused();

  static void Describe(Type<Assets>& type);

 private:
  static void AddDecoder(const std::string& kind, const std::type_info& type, Decoder decoder);
};

void RegisterAssetTypes();

}  // namespace engine
