// A node of the scene: a name, a pose, children, and the components that give it behaviour.
#pragma once

#include "engine/core/types/type.h"

namespace engine {

class Component;
namespace detail {
class Lifecycle;
}

/// Which pose stays the same when an object changes parent.
enum class Keep { Local, World };

/// For a component that decides its object's local position, as layout does, and must hear when others change it.
class Placement {
 public:
  /// Somebody other than the placement has set the local position.
  virtual void OnMoved() = 0;
  virtual void OnReparented(Keep kept) = 0;

 protected:
  ~Placement() = default;
};

class SceneObject final : public Object {
 public:
  /// Active, at its parent's origin and on its parent's layer; without a parent, at the top of the scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
  ~SceneObject() override;

  /// Copies it with its children, as its name + "(Clone)". Of each registered component the copy gets the fields and
  /// the template's event bindings; those that pointed into the original point into the copy.
  Ref<SceneObject> Clone(Ref<SceneObject> parent = nullptr) const;
  /// Destroys it and its children after this frame's updates.
  void Destroy();
  /// Destroys them at once. Their memory still lasts to the end of the frame.
  void DestroyNow();
  /// Moves it to the top of the scene, and lets it survive scene loads while it stays there.
  void KeepAcrossScenes();

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  /// The names from the top down, joined by slashes.
  std::string Path() const;
  /// From 0 to 31.
  int Layer() const { return m_layer; }
  void SetLayer(int layer);

  /// Its own switch.
  bool IsActiveSelf() const { return m_activeSelf; }
  /// It and all its ancestors are switched on.
  bool IsActive() const { return m_active; }
  /// A template or a copy is still building it: its fields are being set, and nothing on it runs yet.
  bool IsAssembling() const { return m_assembling; }
  void SetActive(bool active);

  // Hierarchy

  /// Empty at the top of the scene.
  Ref<SceneObject> Parent() const;
  /// Makes it the last child.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::Local);
  /// True for the object itself, too.
  bool IsWithin(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  /// Empty when out of range.
  Ref<SceneObject> Child(int index) const;
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  /// An index out of range gives the nearest end.
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast() { SetSiblingIndex(INT32_MAX); }

  /// By child names joined with slashes, inactive children included; "." is this and ".." the parent.
  Ref<SceneObject> Find(std::string_view path) const;
  /// The same, but throws naming the path when there is none.
  Ref<SceneObject> At(std::string_view path) const;
  /// The first of that name at any depth beneath it.
  Ref<SceneObject> FindDescendant(std::string_view name) const;

  template <class T>
  Ref<T> Find(std::string_view path) const {
    const Ref<SceneObject> found = Find(path);
    return found ? found->Get<T>() : nullptr;
  }
  template <class T>
  Ref<T> At(std::string_view path) const {
    const Ref<T> found = At(path)->Get<T>();
    if (!found) throw DeadObjectError("\"{}\" has no {}", At(path)->Path(), ReadableName(typeid(T)));
    return found;
  }

  // Components

  /// Its OnCreate runs inside this call, even on an inactive object.
  template <std::derived_from<Component> T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  Ref<Component> Add(const TypeInfo& type);

  /// The first component that is a T, or empty.
  template <class T>
  Ref<T> Get() const {
    return GetInterface<T>();
  }
  Ref<Component> Get(const TypeInfo& type) const;
  /// For a T that need not be a component's class. Do not keep the pointer.
  template <class T>
  T* GetInterface() const {
    for (const auto& component : m_components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    Collect(all);
    return all;
  }
  /// On this object or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    for (const SceneObject* object = this; object; object = object->m_parent) {
      if (T* found = object->GetInterface<T>()) return found;
    }
    return nullptr;
  }
  /// On this object and all beneath it, parents first.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = true) const {
    std::vector<Ref<T>> all;
    Visit([&](const SceneObject& object) {
      if (includeInactive || object.m_active) object.Collect(all);
    });
    return all;
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = true) const {
    const auto all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  /// Calls the method on every component that has one of that name, and says whether any had. A method that takes
  /// nothing is called without the arguments; a routine that one returns is started; what one throws is logged.
  bool Send(std::string_view method, Arguments arguments = {});

  /// For walks that change neither the hierarchy nor the components.
  std::span<const std::unique_ptr<SceneObject>> ChildList() const { return m_children; }
  std::span<const std::unique_ptr<Component>> ComponentList() const { return m_components; }
  template <class Function>
  void Visit(const Function& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const auto& child : m_children) child->Visit(visit);
  }

  // Pose

  Vec3 LocalPosition() const { return m_position; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return m_rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(m_rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return m_scale; }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// The product of the scales from the top down: exact unless a turned object lies in an unevenly scaled one.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// An axis with a scale of 0 gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// It must be a component of this object, and is forgotten when that is destroyed.
  void SetPlacement(Placement* placement) { m_placement = placement; }
  /// The placement's own way to set the local position.
  void Place(Vec3 position);

  static void Describe(Type<SceneObject>& type);

 private:
  friend class detail::Lifecycle;

  explicit SceneObject(std::string name);

  template <class T>
  void Collect(std::vector<Ref<T>>& all) const {
    for (const auto& component : m_components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  }
  void Attach(std::unique_ptr<Component> component);
  void MarkMoved();

  std::string m_name;
  SceneObject* m_parent = nullptr;  ///< The scene's hidden top for a top-level object; null for that top.
  std::vector<std::unique_ptr<SceneObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  Placement* m_placement = nullptr;

  Vec3 m_position{0};
  Quat m_rotation{1, 0, 0, 0};
  Vec3 m_scale{1};
  mutable Mat4 m_world{1};
  mutable bool m_worldStale = true;  ///< When set, it is set on all beneath too.

  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_active = false;
  bool m_kept = false;
  bool m_assembling = false;  ///< Being built from a template or an original: nothing on it runs yet.
  bool m_dying = false;
};

}  // namespace engine
