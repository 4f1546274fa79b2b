// Objects and scenes written as JSON. docs/content.md describes the format.
#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// Gives the asset that a template names, for a field that holds a `type`. Null leaves the field empty; whether that is
/// worth a log entry or an exception is the resolver's business.
using AssetResolver = std::function<std::shared_ptr<Object>(const std::string& name, const std::type_info& type)>;

/// Every error is a FormatError that names the file and the place in it.
class Template : public Object {
 public:
  /// `file` is for messages, and gives the name of a template that states none.
  static std::shared_ptr<Template> Parse(std::string file, std::string_view json, AssetResolver resolver = nullptr);

  const std::string& Name() const { return m_name; }

  /// Builds it, under its own name, as the last child of `parent`. Nothing is left of one that fails.
  Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const;
  /// The same with its root switched off, so that none of its components is created yet.
  Ref<SceneObject> InstantiateInactive(Ref<SceneObject> parent = nullptr) const;
  /// Builds the root's children at the top of the scene.
  void InstantiateAsScene() const;
  /// Builds it and throws it away without creating a component: finds its mistakes, and shows the resolver every asset.
  void Check() const;

  static void Describe(Type<Template>& type);

 private:
  class Builder;

  Ref<SceneObject> Instantiate(Ref<SceneObject> parent, bool mayBeActive) const;

  std::string m_file;
  std::string m_name;
  Value m_root;
  AssetResolver m_resolver;
};

}  // namespace engine
