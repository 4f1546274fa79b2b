/*
 * Clones a scene object with all that is beneath it, in two passes joined by m_copies, which leads
 * from each original to its copy. CopyObjects builds the objects and components, and CopyState
 * then fills in fields and listeners. References into the original tree are turned to the copy,
 * and others stay as they are. The second pass needs the map complete, and FinishAssembly comes
 * after both.
 */
#include <unordered_map>
#include <unordered_set>

#include "engine/core/service.h"
#include "engine/scene/binding.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

/// Copies all the objects first and the fields afterwards, so that a field may point anywhere in the copy.
class Cloner {
 public:
  SceneObject& CopyObjects(const SceneObject& original, SceneObject* parent) {
    const auto children = original.Children();  // Taken first: the copy may be put inside the original.
    SceneObject& copy = Service<detail::Lifecycle>().BeginAssembly(original.Name(), parent);
    m_copies[&original] = &copy;
    m_made.push_back(&copy);
    copy.SetLayer(original.Layer());
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.ComponentList()) CopyComponent(*component, copy);
    for (const auto& child : children) {
      // The front of m_made is the root of the copy. When A is cloned into its own child B, B's
      // children are read after the copy has been put there, and without this check the copy would
      // be copied too.
      if (child.Get() != m_made.front()) CopyObjects(*child, &copy);
    }
    return copy;
  }

  void CopyState() {
    for (const auto& [original, type] : m_components) {
      Object& copy = *m_copies[original];
      for (const FieldInfo& field : type->fields) {
        if (field.isStored) field.set(&copy, Remapped(field.get(original), *field.shape));
      }
      for (const EventInfo& event : type->events) CopyBindings(event, *original, copy);
    }
  }

 private:
  void CopyComponent(Component& original, SceneObject& onto) {
    const TypeInfo* type = Types::Find(typeid(original));
    // A component whose type is unknown or cannot be made is left out, and references to it keep
    // pointing at the original.
    if (!type || !type->make) return;
    m_copies[&original] = Unclaimed(onto, *type).Get();
    m_components.emplace_back(&original, type);
  }

  /// One that another component has added for itself is used rather than doubled.
  Ref<Component> Unclaimed(SceneObject& object, const TypeInfo& type) {
    for (const auto& component : object.ComponentList()) {
      const Component& present = *component;
      // Claiming as part of the test lets each component serve once. If the original has two of
      // one class and the copy has one already, the first takes that and the second is added.
      if (typeid(present) == *type.type && m_claimed.insert(&present).second) return component.get();
    }
    const Ref<Component> added = object.Add(type);
    m_claimed.insert(added.Get());
    return added;
  }

  void CopyBindings(const EventInfo& event, Object& original, Object& copy) {
    for (const Callback& callback : event.get(original).Callbacks()) {
      const auto* binding = dynamic_cast<const Binding*>(callback.get());
      // Listeners that are not bindings are not carried over.
      if (!binding) continue;
      const auto copied = std::make_shared<Binding>(*binding);
      // The listener was duplicated first, so this leaves the original's target alone. A target
      // inside the tree becomes its copy.
      copied->target = FromValue<Ref<SceneObject>>(Remapped(ToValue(binding->target), Shape()));
      event.add(copy, copied->target, copied);
    }
  }

  Value Remapped(const Value& value, const Shape& shape) {
    const Shape& inner = shape.element ? *shape.element : shape;
    // An empty optional stays nil; a filled one is treated by the shape of what it holds.
    if (shape.kind == Shape::Kind::Optional) return value.IsNil() ? value : Remapped(value, inner);
    if (const auto* list = value.If<ValueList>()) {
      ValueList items;
      for (const Value& item : *list) items.push_back(Remapped(item, inner));
      return items;
    }
    if (const auto* map = value.If<ValueMap>()) {
      ValueMap entries;
      // Only the entries' values are remapped; the keys are kept.
      for (const auto& [key, item] : *map) entries.push_back({key, Remapped(item, inner)});
      return entries;
    }
    if (shape.kind == Shape::Kind::Struct) RemapFields(*value.GetObject());
    const auto copy = m_copies.find(value.GetObject());
    // What the first pass did not copy, such as an object elsewhere in the scene, is returned
    // unchanged.
    return copy == m_copies.end() ? value : copy->second;
  }

  /// A struct in a Value is a copy already, and is changed in place.
  void RemapFields(Object& boxed) {
    const TypeInfo* type = Types::Of(boxed);
    if (!type) return;
    for (const FieldInfo& field : type->fields) {
      if (field.isStored) field.set(&boxed, Remapped(field.get(&boxed), *field.shape));
    }
  }

  std::unordered_map<const Object*, Object*> m_copies;
  std::unordered_set<const Component*> m_claimed;
  std::vector<SceneObject*> m_made;
  std::vector<std::pair<Component*, const TypeInfo*>> m_components;
};

}  // namespace

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const {
  Cloner cloner;
  SceneObject* root = &cloner.CopyObjects(*this, parent.Get());
  const Ref<SceneObject> copy = root;
  root->SetName(m_name + "(Clone)");
  try {
    cloner.CopyState();
  } catch (...) {
    // A field that fails to copy would otherwise leave a half-filled clone in the scene. The error
    // still reaches the caller.
    root->DestroyNow();
    throw;
  }
  Service<detail::Lifecycle>().FinishAssembly({&root, 1});
  return copy;
}

}  // namespace engine
