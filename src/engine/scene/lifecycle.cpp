/*
 * Moves scene objects and their components through creation, enabling, updates and destruction.
 * Changes to the tree first settle the flags of all objects concerned and only then run callbacks,
 * which read the current flags again and so may themselves change the scene. Destruction has two
 * steps: Destroy runs the callbacks and moves the owners to m_destroyed, and FreeDestroyed
 * releases the memory later, when no pass is running. Components become active through
 * RefreshRunning, which feeds the lists that RunFirstFrames and RunEach work through.
 */
#include "engine/scene/lifecycle.h"

namespace engine::detail {
namespace {

// What a callback throws is logged here, so one failing component does not cut short the pass over
// the others.
template <class Function>
void Call(Component& component, const Function& callback) {
  try {
    std::invoke(callback, component);
  } catch (...) {
    Log::Exception(std::current_exception(),
                   fmt::format("{} on \"{}\"", ReadableName(typeid(component)), component.GetObject().Path()));
  }
}

// The item must be in the list, as the search result is used unchecked. Ownership is moved out
// before the erase, which then removes only an empty pointer.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  const auto found = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
  auto taken = std::move(*found);
  owners.erase(found);
  return taken;
}

}  // namespace

// The top has no parent, which UpdateActiveFlags counts as inactive, so its flag is set by hand.
// All activity beneath derives from it.
Lifecycle::Lifecycle() : m_top(new SceneObject("")) { m_top->m_active = true; }

Lifecycle::~Lifecycle() {
  Clear(true);
  FreeDestroyed();
}

SceneObject& Lifecycle::BeginAssembly(std::string name, SceneObject* parent) {
  if (!parent) parent = m_top.get();
  if (!parent->IsAlive()) ThrowDead(typeid(parent));
  SceneObject& object = *parent->m_children.emplace_back(new SceneObject(std::move(name)));
  object.m_parent = parent;
  object.m_layer = parent->m_layer;
  object.m_assembling = true;
  return object;
}

void Lifecycle::FinishAssembly(std::span<SceneObject* const> roots) {
  Components toCreate, changed;
  for (SceneObject* root : roots) {
    if (root->m_parent->m_assembling) return;  // It joins one that is still being built, and wakes with that.
    // Flags are settled for all the roots before Wake makes the first callback, so the callbacks
    // of one root find the others active already.
    root->Visit([](SceneObject& object) { object.m_assembling = false; });
    UpdateActiveFlags(*root, toCreate, changed);
  }
  // Held as a handle because the callbacks in Wake may destroy the parent. Only the first root's
  // parent is told, so the roots are expected to share one.
  const Ref<SceneObject> parent = roots.empty() ? nullptr : roots.front()->m_parent;
  Wake(toCreate, changed);
  if (parent) NotifyChildrenChanged(*parent);
}

void Lifecycle::Attach(SceneObject& object, std::unique_ptr<Component> owned) {
  if (!object.IsAlive()) ThrowDead(typeid(&object));
  Component& component = *object.m_components.emplace_back(std::move(owned));
  component.m_object = &object;
  Call(component, &Component::OnAttach);
  // An assembling object leaves creation to its first activation. On a dying one the component
  // gets no OnCreate, and therefore no OnDestroy either.
  if (object.m_assembling || object.m_dying) return;
  Create(component);
  RefreshRunning(component);
}

// Only collects, and runs no life-cycle callback. An unchanged flag ends the walk, since the
// objects beneath depend on this one through that flag alone. For a parent P with a child C,
// `changed` lists P before C, but `toCreate` is filled after the recursion and lists C before P,
// so a parent's OnCreate finds its children's already done.
void Lifecycle::UpdateActiveFlags(SceneObject& object, Components& toCreate, Components& changed) {
  const bool active =
      object.m_activeSelf && !object.m_assembling && !object.m_dying && object.m_parent && object.m_parent->m_active;
  if (active == object.m_active) return;
  object.m_active = active;
  for (const auto& component : object.m_components) {
    changed.push_back(component.get());
    if (!active) component->StopRoutines();
  }
  for (const auto& child : object.m_children) UpdateActiveFlags(*child, toCreate, changed);
  for (const auto& component : object.m_components) {
    if (active && !component->m_created) toCreate.push_back(component.get());
  }
}

// Two passes, so that every OnCreate in the batch comes before the first OnEnable that the batch
// causes.
void Lifecycle::Wake(const Components& toCreate, const Components& changed) {
  for (const auto& component : toCreate) {
    if (component) Create(*component);
  }
  for (const auto& component : changed) {
    if (component) RefreshRunning(*component);
  }
}

void Lifecycle::RefreshActive(SceneObject& object) {
  Components toCreate, changed;
  UpdateActiveFlags(object, toCreate, changed);
  Wake(toCreate, changed);
}

void Lifecycle::Create(Component& component) {
  if (component.m_created || component.m_dying) return;
  // Set before the call, so that a callback that leads back here does not create the component
  // twice.
  component.m_created = true;
  Call(component, &Component::OnCreate);
}

// OnDestroy runs at most once, and only for a component whose OnCreate was called.
void Lifecycle::End(Component& component) {
  if (component.m_created && !std::exchange(component.m_ended, true)) Call(component, &Component::OnDestroy);
}

// Derives the state afresh instead of taking it from the caller, so entries in an outdated list do
// no more than confirm it. The flag changes before the callback, which may come back here.
void Lifecycle::RefreshRunning(Component& component) {
  const bool running = component.m_created && component.m_enabled && !component.m_dying && component.m_object->m_active;
  if (running == component.m_running) return;
  component.m_running = running;
  // One switched off and on again within a frame is still in m_running; a second entry would
  // update it twice. It may stand twice in m_starting, where m_started makes RunFirstFrames pass
  // over the repeat.
  if (running && !std::exchange(component.m_listed, true)) m_running.push_back(&component);
  if (running && !component.m_started) m_starting.push_back(&component);
  Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

// The object must have a parent. The caller becomes its owner, and must set m_parent again if the
// object is to stay in the scene.
std::unique_ptr<SceneObject> Lifecycle::Detach(SceneObject& object) {
  return Take(std::exchange(object.m_parent, nullptr)->m_children, object);
}

void Lifecycle::Reparent(SceneObject& object, SceneObject& parent, Keep keep) {
  if (!object.IsAlive() || !parent.IsAlive()) ThrowDead(typeid(&object));
  // An object moved into a dying tree would be buried without its OnDestroy, and one moved out
  // would escape burial with its dying mark set.
  if (object.m_dying || parent.m_dying) return;
  if (parent.IsWithin(object)) throw Error("\"{}\" cannot be put inside itself", object.Path());
  // Read before the move, because these values come through the old parent.
  const Vec3 position = object.Position();
  const Quat rotation = object.Rotation();
  const Vec3 scale = object.WorldScale();
  const Ref<SceneObject> oldParent = object.m_parent;

  auto owned = Detach(object);
  parent.m_children.push_back(std::move(owned));
  object.m_parent = &parent;
  object.MarkMoved();
  if (keep == Keep::World) {
    const Vec3 around = parent.WorldScale();
    // Place does not call OnMoved; the placement hears of the whole change once, through
    // OnReparented.
    object.Place(parent.ToLocal(position));
    object.SetRotation(rotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. On an axis where the
    // parent's scale is 0, the quotient is dropped and the old local scale stays.
    object.SetLocalScale(glm::mix(scale / around, object.m_scale, glm::equal(around, Vec3(0))));
  }
  if (object.m_placement) object.m_placement->OnReparented(keep);

  for (const auto& component : object.GetAllInChildren<Component>()) {
    if (component && component->m_created) Call(*component, &Component::OnParentChanged);
  }
  RefreshActive(object);
  if (oldParent) NotifyChildrenChanged(*oldParent);
  NotifyChildrenChanged(parent);
}

void Lifecycle::Reorder(SceneObject& object, int index) {
  if (!object.m_parent) return;
  auto& siblings = object.m_parent->m_children;
  // The index is the final place, counted without the object itself: moving A to 2 in A B C D
  // leaves B C D, then gives B C A D.
  index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index].get() == &object) return;
  auto owned = Take(siblings, object);
  siblings.insert(siblings.begin() + index, std::move(owned));
  NotifyChildrenChanged(*object.m_parent);
}

void Lifecycle::NotifyChildrenChanged(const SceneObject& parent) {
  for (const auto& component : parent.GetAll<Component>()) {
    if (component && component->m_created && !component->m_dying) Call(*component, &Component::OnChildrenChanged);
  }
}

// Marks the whole tree as dying before any callback, then disables, then calls OnDestroy, and
// buries last, so that callbacks still find the tree linked.
void Lifecycle::Destroy(std::span<SceneObject* const> candidates) {
  std::vector<SceneObject*> roots;
  Components components;
  for (SceneObject* root : candidates) {
    // Passes over repeats, objects beneath a root already taken, and calls made from the callbacks
    // of the same destruction.
    if (root->m_dying) continue;
    roots.push_back(root);
    root->Visit([&](SceneObject& object) {
      object.m_dying = true;
      for (const auto& component : object.m_components) {
        component->m_dying = true;
        components.push_back(component.get());
      }
    });
  }
  for (SceneObject* root : roots) RefreshActive(*root);
  for (const auto& component : components) {
    if (component) RefreshRunning(*component);
  }
  for (const auto& component : components) {
    if (component) End(*component);
  }
  for (SceneObject* root : roots) {
    // A callback may have destroyed an ancestor, which buried this root along with it.
    if (root->IsAlive()) Bury(*root);
  }
}

void Lifecycle::Bury(SceneObject& root) {
  root.Visit([](SceneObject& object) {
    object.Expire();
    object.m_placement = nullptr;
    for (const auto& component : object.m_components) component->Expire();
  });
  // Taken first, because Detach clears m_parent.
  const SceneObject& parent = *root.m_parent;
  m_destroyed.push_back(Detach(root));
  NotifyChildrenChanged(parent);
}

void Lifecycle::Destroy(Component& component) {
  if (std::exchange(component.m_dying, true)) return;
  RefreshRunning(component);
  End(component);
  if (!component.IsAlive()) return;  // Its callbacks destroyed the whole object.
  component.Expire();
  SceneObject& object = *component.m_object;
  // For a component that is no Placement the cast gives null, which matches only an m_placement
  // that is empty already.
  if (object.m_placement == dynamic_cast<Placement*>(&component)) object.m_placement = nullptr;
  m_destroyed.push_back(Take(object.m_components, component));
}

void Lifecycle::Clear(bool evenKept) {
  // An OnDestroy may make new objects, which belong to the scene that is ending; but it may not do so for ever.
  for (int round = 0; round < 8; ++round) {
    // Gathered first, because Destroy takes objects out of the list being read.
    std::vector<SceneObject*> roots;
    for (const auto& root : m_top->m_children) {
      if (evenKept || !root->m_kept) roots.push_back(root.get());
    }
    if (roots.empty()) return;
    Destroy(roots);
  }
}

void Lifecycle::RunFirstFrames() {
  // Goes round again for components that an OnFirstFrame enabled. One switched off before its turn
  // is dropped, and is listed anew when it next runs.
  while (!m_starting.empty()) {
    for (const auto& component : std::exchange(m_starting, {})) {
      if (component && component->m_running && !std::exchange(component->m_started, true)) {
        Call(*component, &Component::OnFirstFrame);
      }
    }
  }
}

void Lifecycle::RunEach(void (Component::*callback)()) {
  // Goes by index, as a callback may enable components and so grow the list. Those are reached in
  // this pass, but skipped until they have had their first frame.
  for (size_t i = 0; i < m_running.size(); ++i) {
    Component* component = m_running[i].Get();
    if (component && component->m_running && component->m_started) Call(*component, callback);
  }
}

void Lifecycle::DestroyDoomed() {
  // An OnDestroy may doom more objects, so this repeats until none are left.
  while (!m_doomed.empty()) {
    for (const auto& doomed : std::exchange(m_doomed, {})) {
      if (const auto object = doomed.As<SceneObject>()) object->DestroyNow();
      if (const auto component = doomed.As<Component>()) component->DestroyNow();
    }
  }
}

void Lifecycle::FreeDestroyed() {
  std::erase_if(m_running, [](const Ref<Component>& component) {
    // Clearing m_listed lets a later OnEnable list the component again. Entries leave here and not
    // in RefreshRunning, where erasing one would shift the list under RunEach's index.
    if (component) component->m_listed = component->m_running;
    return !component || !component->m_listed;
  });
  // Oldest first, so that a component never outlasts the object it was taken from.
  while (!m_destroyed.empty()) {
    for (auto& destroyed : std::exchange(m_destroyed, {})) destroyed.reset();
  }
}

void Lifecycle::Announce(const std::function<void(Component&)>& call) {
  // Components on inactive objects are left out, but a disabled one on an active object is told.
  for (const auto& component : m_top->GetAllInChildren<Component>(false)) {
    if (component && component->m_created) Call(*component, call);
  }
}

void Lifecycle::AnnounceFocus(bool focused) {
  Announce([focused](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::AnnouncePause(bool paused) {
  Announce([paused](Component& component) { component.OnPause(paused); });
}

// Reaches this object's components alone, not its children's, and whether or not they have been
// created.
void Lifecycle::TellPaused(SceneObject& object, bool paused) {
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    if (component) Guarded("a pause", [&] { component->OnPause(paused); });
  }
}

void Lifecycle::AnnounceQuit() { Announce(&Component::OnQuit); }

}  // namespace engine::detail
