/*
 * Holds a scene node's pose and answers questions about the tree, while changes to the hierarchy
 * and the life cycle go through the Lifecycle service. Top-level objects hang beneath a hidden top
 * object, which Parent and Path leave out. The local position, rotation and scale are what is
 * stored; the world matrix is a cache that MarkMoved marks stale from a node downwards and
 * WorldMatrix rebuilds on demand, through the parents. Describe offers the operations by name and
 * finds component types in the type registry.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/service.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

detail::Lifecycle& Life() { return Service<detail::Lifecycle>(); }

const TypeInfo& TypeNamed(const std::string& name) {
  const TypeInfo* type = Types::Find(name);
  if (!type) throw TypeError("There is no type \"{}\"", name);
  return *type;
}

// An unknown name throws, while a known type without an `accepts` test gives an empty list.
std::vector<Ref<Component>> OfType(std::vector<Ref<Component>> components, const std::string& name) {
  const TypeInfo& type = TypeNamed(name);
  std::erase_if(components, [&](const auto& component) { return !type.accepts || !type.accepts(*component); });
  return components;
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children go while this object's own components still stand.
  m_children.clear();
  // One at a time, newest first, so that a destructor that looks at the object finds it whole.
  while (!m_components.empty()) {
    // Destroyed at the end of the round, after the pop, so its destructor no longer finds it in
    // the list.
    const auto last = std::move(m_components.back());
    m_components.pop_back();
  }
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject* object = &Life().BeginAssembly(std::move(name), parent.Get());
  // Taken before FinishAssembly, which tells the parent's components. If one of them destroys the
  // new object at once, the handle follows it.
  const Ref<SceneObject> created = object;
  Life().FinishAssembly({&object, 1});
  return created;
}

void SceneObject::Destroy() { Life().DestroyLater(this); }

void SceneObject::DestroyNow() { Life().Destroy(std::array{this}); }

void SceneObject::KeepAcrossScenes() {
  // Lifecycle::Clear looks at m_kept only on top-level objects, so the object has to move there
  // for the flag to count.
  if (Parent()) SetParent(nullptr, Keep::World);
  m_kept = true;
}

// For C in B in A this gives "A/B/C".
std::string SceneObject::Path() const { return Parent() ? m_parent->Path() + "/" + m_name : m_name; }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw Error("There is no layer {}", layer);
  m_layer = layer;
}

void SceneObject::SetActive(bool active) {
  // Setting the switch to the value it has does nothing, so no callbacks are repeated.
  if (std::exchange(m_activeSelf, active) != active) Life().RefreshActive(*this);
}

Ref<SceneObject> SceneObject::Parent() const { return m_parent != &Life().Top() ? m_parent : nullptr; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  // An empty parent means the hidden top.
  Life().Reparent(*this, parent ? *parent : Life().Top(), keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? m_children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  if (!m_parent) return 0;
  const auto& siblings = m_parent->m_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) { Life().Reorder(*this, index); }

// Takes one name off the path and lets the object it leads to find the rest; the empty rest ends
// the search at that object.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  if (path.empty()) return const_cast<SceneObject*>(this);
  const std::string_view name = path.substr(0, path.find('/'));
  // "a/b" leaves "b". For "a" the name's length plus one is 2, past the end, and the minimum
  // brings it back to 1, which leaves an empty rest.
  const std::string_view rest = path.substr(std::min(path.size(), name.size() + 1));
  if (name == ".") return Find(rest);
  // From a top-level object ".." alone gives nothing, but "../B" goes through the hidden top and
  // finds the top-level B.
  if (name == "..") return m_parent && (Parent() || !rest.empty()) ? m_parent->Find(rest) : nullptr;
  for (const auto& child : m_children) {
    if (child->m_name != name) continue;
    // Siblings may share a name, so a failure here goes on to the next one: with two children A of
    // which only the second holds B, "A/B" is still found.
    if (const auto found = child->Find(rest)) return found;
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::At(std::string_view path) const {
  const Ref<SceneObject> found = Find(path);
  if (!found) throw DeadObjectError("\"{}\" has no child \"{}\"", Path(), path);
  return found;
}

// Searches each branch to its full depth before the next sibling. With the children A, which holds
// an X, and X, the one inside A is found.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : m_children) {
    if (child->m_name == name) return child.get();
    if (const auto found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) { Life().Attach(*this, std::move(component)); }

Ref<Component> SceneObject::Add(const TypeInfo& type) {
  std::unique_ptr<Object> made = type.make ? type.make() : nullptr;
  // If the made object is no component, `made` still owns it and frees it when the throw leaves.
  // The handle is taken before Attach, whose callbacks may destroy the component again.
  const Ref<Component> component = dynamic_cast<Component*>(made.get());
  if (!component) throw TypeError("{} is not a component that can be added", type.name);
  Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
  return component;
}

Ref<Component> SceneObject::Get(const TypeInfo& type) const {
  for (const auto& component : m_components) {
    if (type.accepts && type.accepts(*component)) return component.get();
  }
  return nullptr;
}

bool SceneObject::Send(std::string_view method, Arguments arguments) {
  bool received = false;
  // Works on a list of handles, because a called method may remove components that are still to
  // come.
  for (const auto& component : GetAll<Component>()) {
    const TypeInfo* type = component ? Types::Of(*component) : nullptr;
    const Overloads* overloads = type ? type->FindMethod(method) : nullptr;
    if (!overloads) continue;
    // Set before the call, so a method that throws counts as having received the message.
    received = true;
    Guarded(overloads->name.c_str(), [&] {
      // The arguments are dropped only when no overload accepts them and one accepts none.
      const bool takesNothing = !overloads->Choose(arguments, true) && overloads->Choose({}, true);
      const Value result = overloads->Call(component.Get(), takesNothing ? Arguments() : arguments);
      // The method may have destroyed its own component, which then cannot run the routine.
      if (component && dynamic_cast<RoutineValue*>(result.GetObject()))
        component->StartRoutine(FromValue<Routine>(result));
    });
  }
  return received;
}

void SceneObject::MarkMoved() {
  // A stale node has only stale nodes beneath it, so the walk can stop here. Moving an object many
  // times between two reads therefore walks its tree once.
  if (std::exchange(m_worldStale, true)) return;
  for (const auto& child : m_children) child->MarkMoved();
}

void SceneObject::Place(Vec3 position) {
  if (std::exchange(m_position, position) != position) MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
  Place(position);
  // Called even when the position is the same as before. A placement that used this method instead
  // of Place would be calling itself.
  if (m_placement) m_placement->OnMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  // ToLocal undoes the rotation with its conjugate, which is the inverse only at unit length.
  rotation = glm::normalize(rotation);
  if (std::exchange(m_rotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(m_scale, scale) != scale) MarkMoved();
}

// Goes through SetLocalPosition, so a placement hears of world moves as well.
void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

Quat SceneObject::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }

void SceneObject::SetRotation(Quat rotation) {
  // Takes the parent's turn out of the wanted one: with the parent turned by 90 degrees and 120
  // wanted about the same axis, 30 are stored.
  SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_scale : m_scale; }

// Swings the position around the point and turns the object by the same angle. With the point (1,
// 0, 0), the axis (0, 1, 0) and 180 degrees, an object at (3, 0, 0) has the offset (2, 0, 0),
// which becomes (-2, 0, 0), and it lands at (-1, 0, 0).
void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

const Mat4& SceneObject::WorldMatrix() const {
  // Clears the mark and rebuilds in one go. The call to the parent brings every ancestor up to
  // date too, which keeps MarkMoved's early stop valid: a fresh node never lies beneath a stale
  // one.
  if (std::exchange(m_worldStale, false)) {
    m_world = Compose(m_position, m_rotation, m_scale);
    if (m_parent) m_world = m_parent->WorldMatrix() * m_world;
  }
  return m_world;
}

// Starts at the top and undoes each level's position, then rotation, then scale, the reverse of
// how the pose is applied. At (10, 0, 0), unturned and with a scale of 2, the world point (14, 0,
// 0) becomes (2, 0, 0). Working without a matrix inverse lets an axis of scale 0 be handled by
// itself.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const Vec3 scaled =
      glm::conjugate(m_rotation) * ((m_parent ? m_parent->ToLocal(worldPoint) : worldPoint) - m_position);
  // The division by 0 is computed but not chosen, so it does not reach the result.
  return glm::mix(scaled / m_scale, Vec3(0), glm::equal(m_scale, Vec3(0)));
}

void SceneObject::Describe(Type<SceneObject>& type) {
  using Self = SceneObject;
  // The values in braces repeat C++ default arguments, which a member pointer does not carry.
  // Lambdas stand in for overloads and templates, and look up type names through TypeNamed, which
  // throws for an unknown one.
  type.Static("Create", &Self::Create)
      .Property("name", &Self::Name, &Self::SetName)
      .Property("layer", &Self::Layer, &Self::SetLayer)
      .Property("activeSelf", &Self::IsActiveSelf, &Self::SetActive)
      .Property("isActive", &Self::IsActive)
      .Property("parent", &Self::Parent)
      .Property("childCount", &Self::ChildCount)
      .Property("siblingIndex", &Self::SiblingIndex, &Self::SetSiblingIndex)
      .Property("localPosition", &Self::LocalPosition, &Self::SetLocalPosition)
      .Property("localRotation", &Self::LocalRotation, &Self::SetLocalRotation)
      .Property("localEuler", &Self::LocalEuler, &Self::SetLocalEuler)
      .Property("localScale", &Self::LocalScale, &Self::SetLocalScale)
      .Property("position", &Self::Position, &Self::SetPosition)
      .Property("rotation", &Self::Rotation, &Self::SetRotation)
      .Property("euler", &Self::Euler, &Self::SetEuler)
      .Property("worldScale", &Self::WorldScale)
      .Property("forward", &Self::Forward)
      .Method("Clone", &Self::Clone)
      .Method("Destroy", &Self::Destroy)
      .Method("DestroyNow", &Self::DestroyNow)
      .Method("KeepAcrossScenes", &Self::KeepAcrossScenes)
      .Method("SetActive", &Self::SetActive)
      .Method("SetParent", &Self::SetParent, {ToValue(Keep::Local)})
      .Method("Child", &Self::Child)
      .Method("Children", &Self::Children)
      .Method("MoveToFirst", &Self::MoveToFirst)
      .Method("MoveToLast", &Self::MoveToLast)
      .Method("FindDescendant", &Self::FindDescendant)
      .Method("LookAt", &Self::LookAt, {kUp})
      .Method("RotateAround", &Self::RotateAround)
      .Method("ToWorld", &Self::ToWorld)
      .Method("ToLocal", &Self::ToLocal)
      .Method("Find", [](Self& self, std::string path) { return self.Find(path); })
      .Method("Add", [](Self& self, std::string name) { return self.Add(TypeNamed(name)); })
      .Method("Get", [](Self& self, std::string name) { return self.Get(TypeNamed(name)); })
      .Method("GetAll", [](Self& self, std::string name) { return OfType(self.GetAll<Component>(), name); })
      .Method("GetAllInChildren",
              [](Self& self, std::string name) { return OfType(self.GetAllInChildren<Component>(), name); })
      .Method("Send", [](Self& self, std::string method, Rest rest) { return self.Send(method, rest.values); });
}

}  // namespace engine
