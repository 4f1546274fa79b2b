// Extra drawing that a camera does at a stage of its picture.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/world/drawable.h"

namespace engine {

class CommandList : public Object {
 public:
  enum class Kind { Draw, Grab, Filter };

  struct Command {
    std::shared_ptr<TargetTexture> target;  ///< None is the camera's own.
    std::shared_ptr<Material> material;
    int part = 0;
    Ref<Drawable> drawable;      ///< Either this,
    std::shared_ptr<Mesh> mesh;  ///< or this at `transform`.
    Mat4 transform{1};
    Kind kind = Kind::Draw;
    ShaderValues values;  ///< Of a filter; they come before the material's.
  };

  explicit CommandList(std::string name = {}) : name(std::move(name)) {}

  void Clear() {
    m_commands.clear();
    m_target = nullptr;
  }
  /// For the rest of this list. The camera's point of view stays.
  void SetTarget(std::shared_ptr<TargetTexture> target) { m_target = std::move(target); }
  /// As it stands whenever the list runs; nothing once it is destroyed.
  void Draw(Ref<Drawable> drawable, std::shared_ptr<Material> material, int part = 0) {
    m_commands.push_back({m_target, std::move(material), part, drawable});
  }
  void DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& transform, std::shared_ptr<Material> material, int part = 0) {
    m_commands.push_back({m_target, std::move(material), part, nullptr, std::move(mesh), transform});
  }
  /// Stretches what the camera has drawn so far over `target`.
  void Grab(std::shared_ptr<TargetTexture> target) {
    m_commands.push_back({.target = std::move(target), .kind = Kind::Grab});
  }
  /// Covers `target` with `source`, which the material's shader gets as "_MainTex".
  void Filter(std::shared_ptr<Texture> source, std::shared_ptr<TargetTexture> target,
              std::shared_ptr<Material> material, ShaderValues values = {}) {
    values.Set("_MainTex", std::move(source));
    m_commands.push_back({.target = std::move(target),
                          .material = std::move(material),
                          .kind = Kind::Filter,
                          .values = std::move(values)});
  }
  std::span<const Command> Commands() const { return m_commands; }

  std::string name;

 private:
  std::vector<Command> m_commands;
  std::shared_ptr<TargetTexture> m_target;
};

}  // namespace engine
