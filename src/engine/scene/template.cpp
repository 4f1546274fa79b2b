/*
 * Turns JSON into scene objects in two passes. The Builder first walks the text, making objects,
 * applying their own keys and noting the members of each component; then it sets the noted fields
 * and binds events, when every path can be resolved. Errors pick up the file, object and key on
 * their way out. The tree it returns is unfinished: Instantiate and InstantiateAsScene hand it to
 * the Lifecycle to finish, while Check destroys it.
 */
#include "engine/scene/template.h"

#include <filesystem>

#include "engine/core/service.h"
#include "engine/core/types/json.h"
#include "engine/scene/binding.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

detail::Lifecycle& Life() { return Service<detail::Lifecycle>(); }

/// An error that names its place already.
class PlacedError : public FormatError {
  using FormatError::FormatError;
};

// The capital letter alone tells a component such as "Image" from an object's own key such as
// "position".
bool NamesComponent(const std::string& key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

/// A number scales evenly, and two numbers leave z alone.
Vec3 ReadScale(const Value& value) {
  const auto* list = value.If<ValueList>();
  if (!list) return Vec3(FromValue<float>(value));
  return list->size() == 2 ? Vec3(FromValue<Vec2>(value), 1) : FromValue<Vec3>(value);
}

/// A number turns about z, as flat things do.
Quat ReadRotation(const Value& value) {
  return value.If<ValueList>() ? FromValue<Quat>(value) : AngleAxis(FromValue<float>(value), kForward);
}

bool AnyTypeHasMethod(const std::string& name) {
  return std::ranges::any_of(Types::All(), [&](const TypeInfo* type) { return type->FindMethod(name); });
}

}  // namespace

/// Makes all the objects and components first and sets their fields afterwards, so that a field may point anywhere.
class Template::Builder {
 public:
  explicit Builder(bool checking = false) : m_checking(checking) {}

  /// The tree is still being assembled when this returns.
  SceneObject& Build(const Template& source, SceneObject* parent) {
    SceneObject& root = Life().BeginAssembly(source.m_name, parent);
    try {
      Apply({&source, &root, &root}, source.m_root);
      // Notes from a nested template come before those of the object that uses it, so where both
      // set a field, the outer value is set last and stays.
      for (const Pending& pending : m_pending) SetMembers(pending);
    } catch (...) {
      // Failure in either pass takes the whole partly built tree down before the error goes on.
      root.DestroyNow();
      throw;
    }
    return root;
  }

 private:
  static constexpr int kDeepestNesting = 16;

  // Where the walk stands. Source and root change together on entering a nested template, so "/"
  // in its text means its own root, and its own file and resolver are used.
  struct Place {
    const Template* source;
    SceneObject* root;  ///< What the root of `source` became.
    SceneObject* object;

    Place At(SceneObject& other) const { return {source, root, &other}; }
  };

  // Holds plain pointers into the tree and into a template's JSON, so both must outlive the second
  // pass.
  struct Pending {
    Place place;
    Component* component;
    const TypeInfo* type;
    const Value* members;
  };

  /// Adds the place to whatever `action` throws.
  static void Located(const Place& place, const std::string& key, const std::function<void()>& action) {
    try {
      action();
    } catch (const PlacedError&) {
      // The innermost call has already named the most exact place; outer calls pass the error on
      // so that the message holds just one.
      throw;
    } catch (const std::exception& error) {
      // Cutting off the root's own path leaves the path inside the template. For the root itself
      // nothing remains, and "/" is printed.
      std::string path = place.object->Path().substr(place.root->Path().size());
      throw PlacedError("{}: {}: {}: {}", place.source->m_file, path.empty() ? "/" : path, key, error.what());
    }
  }

  void Apply(const Place& place, const Value& node) {
    if (!node.If<ValueMap>()) read::Refuse(node, "an object");
    // Runs before the loop wherever the key stands in the text, so that the object's other keys
    // override what the nested template set.
    if (!node["template"].IsNil())
      Located(place, "template", [&] { ApplyNested(place, read::Text(node["template"])); });
    for (const auto& [key, value] : *node.If<ValueMap>()) {
      Located(place, key, [&] { NamesComponent(key) ? AddComponent(place, key, value) : ApplyKey(place, key, value); });
    }
  }

  void ApplyNested(const Place& place, const std::string& name) {
    // The cast also gives null for an asset of another kind, which ends in the same error as a
    // missing one.
    const auto nested = std::dynamic_pointer_cast<Template>(Asset(place, name, typeid(Template)));
    if (!nested) throw FormatError("there is no template \"{}\"", name);
    // A template that contains itself would recurse without end. Sixteen levels pass and the
    // seventeenth throws; the count is not restored then, since the throw ends the whole build.
    if (++m_depth > kDeepestNesting) throw FormatError("\"{}\" contains itself", name);
    // Keeps the template alive until SetMembers has read its JSON, as the resolver may have handed
    // over the only share.
    m_nested.push_back(nested);
    // The nested text may have a "name" of its own, which Apply would set on this object. A name
    // given from outside is put back; without one the object takes the nested template's name.
    const std::string outerName = place.object->Name();
    Apply({nested.get(), place.object, place.object}, nested->m_root);
    place.object->SetName(outerName.empty() ? nested->m_name : outerName);
    --m_depth;
  }

  void ApplyKey(const Place& place, const std::string& key, const Value& value) {
    SceneObject& object = *place.object;
    if (key == "name") {
      object.SetName(read::Text(value));
    } else if (key == "active") {
      object.SetActive(read::Flag(value));
    } else if (key == "layer") {
      // Objects below move along only if they shared the old layer: going from 0 to 5 takes a
      // child on 0 with it and leaves one on 3. The old layer is copied first because the visit
      // itself changes layers.
      object.Visit([old = object.Layer(), layer = FromValue<int>(value)](SceneObject& each) {
        if (each.Layer() == old) each.SetLayer(layer);
      });
    } else if (key == "position") {
      object.SetLocalPosition(FromValue<Vec3>(value));
    } else if (key == "rotation") {
      object.SetLocalRotation(ReadRotation(value));
    } else if (key == "scale") {
      object.SetLocalScale(ReadScale(value));
    } else if (key == "children") {
      for (const Value& child : read::List(value)) {
        // The child gets its name on creation, before its keys are applied, so that errors inside
        // it can show its path.
        Apply(place.At(Life().BeginAssembly(read::Text(child["name"]), &object)), child);
      }
    } else if (key == "with") {
      // Changes objects that exist already, such as those a nested template made. Source and root
      // stay the same, so paths in the changes are read from the outer template's point of view.
      for (const auto& [path, changes] : read::Map(value)) Apply(place.At(*object.At(path)), changes);
    } else if (key != "template") {
      throw FormatError("an object has no such key");
    }
  }

  /// "Image" is the object's first Image, which a nested template may have added, and "Image#2" its second.
  void AddComponent(const Place& place, const std::string& key, const Value& members) {
    const size_t mark = key.find('#');
    const TypeInfo* type = Types::Find(std::string_view(key).substr(0, mark));
    if (!type) throw FormatError("there is no such component");
    // "Image#2" gives 1: the first Image lowers it to 0, the second matches and leaves -1, so no
    // later Image can match.
    int toSkip = mark == std::string::npos ? 0 : key[mark + 1] - '1';
    Component* component = nullptr;
    for (const auto& present : place.object->ComponentList()) {
      // The type must be exactly the same; a subclass neither matches nor uses up a skip.
      if (Types::Of(*present) == type && toSkip-- == 0) component = present.get();
    }
    // Adds a component only if the search found none. Its members wait for the second pass because
    // they may name objects not made yet.
    m_pending.push_back({place, component ? component : place.object->Add(*type).Get(), type, &members});
  }

  void SetMembers(const Pending& pending) {
    const auto& [place, component, type, members] = pending;
    Located(place, type->name, [&] {
      for (const auto& [name, value] : read::Map(*members)) {
        Located(place, type->name + "." + name, [&] {
          const EventInfo* event = type->FindEvent(name);
          // Events are looked up first; any other name must be a field, or ResolveField throws.
          event ? Bind(place, *event, *component, value)
                : SetField(*component, name, ResolveField(place, *type, name, value));
        });
      }
    });
  }

  /// "Method" on the template's root, "path:Method", {"target": path, "call": method, "args": [...]}, or a list of
  /// them.
  void Bind(const Place& place, const EventInfo& event, Component& component, const Value& value) {
    if (const auto* list = value.If<ValueList>()) {
      for (const Value& item : *list) Bind(place, event, component, item);
      return;
    }
    const auto binding = std::make_shared<Binding>();
    std::string path = "/";
    if (value.If<ValueMap>()) {
      if (!value["target"].IsNil()) path = read::Text(value["target"]);
      if (!value["args"].IsNil()) binding->arguments = read::List(value["args"]);
      binding->method = read::Text(value["call"]);
    } else {
      const std::string text = read::Text(value);
      const size_t colon = text.rfind(':');
      if (colon != std::string::npos) path = text.substr(0, colon);
      // "Door:Open" splits into path "Door" and method "Open". Without a colon, npos + 1 wraps to
      // 0, so the whole text is the method and the path stays "/".
      binding->method = text.substr(colon + 1);
    }
    // Tested only for Check, and against all types, not just those on the target.
    if (m_checking && !AnyTypeHasMethod(binding->method))
      throw FormatError("no type has a method \"{}\"", binding->method);
    binding->target = ObjectAt(place, path);
    event.add(component, binding->target, binding);
  }

  static Ref<SceneObject> ObjectAt(const Place& place, std::string_view path) {
    // A leading slash starts at the template's root, anything else at the object that holds the
    // component.
    return path.starts_with('/') ? place.root->At(path.substr(1)) : place.object->At(path);
  }

  static std::shared_ptr<Object> Asset(const Place& place, const std::string& name, const std::type_info& type) {
    if (!place.source->m_resolver) throw FormatError("there is no asset \"{}\"", name);
    return place.source->m_resolver(name, type);
  }

  Value ResolveField(const Place& place, const TypeInfo& type, const std::string& name, const Value& value) {
    const FieldInfo* field = type.FindField(name);
    if (!field) throw FormatError("{} has no field \"{}\"", type.name, name);
    return Resolve(place, *field->shape, value);
  }

  /// Turns the paths and asset names inside a value into objects.
  Value Resolve(const Place& place, const Shape& shape, const Value& value) {
    // Nil passes for every kind of field, before any path or asset name is read from it.
    if (value.IsNil()) return value;
    switch (shape.kind) {
      case Shape::Kind::Optional:
        return Resolve(place, *shape.element, value);
      case Shape::Kind::Handle:
        return ResolveHandle(place, shape, read::Text(value));
      case Shape::Kind::Struct:
        return ResolveInline(place, shape, value);
      case Shape::Kind::Shared:
        return value.If<ValueMap>() ? ResolveInline(place, shape, value)
                                    : Asset(place, read::Text(value), *shape.type).get();
      case Shape::Kind::List: {
        ValueList items;
        for (const Value& item : read::List(value)) items.push_back(Resolve(place, *shape.element, item));
        return items;
      }
      case Shape::Kind::Map: {
        ValueMap entries;
        for (const auto& [key, item] : read::Map(value)) entries.push_back({key, Resolve(place, *shape.element, item)});
        return entries;
      }
      default:
        return value;
    }
  }

  /// The object at the path or its first component that suits; "path:Type" picks one.
  static Value ResolveHandle(const Place& place, const Shape& shape, std::string_view text) {
    const size_t colon = text.rfind(':');
    const Ref<SceneObject> object = ObjectAt(place, text.substr(0, colon));
    const TypeInfo* picked = colon == text.npos ? nullptr : Types::Find(text.substr(colon + 1));
    // Without a colon the object itself comes first, and its components are tried only if the
    // field cannot hold it.
    if (colon == text.npos && shape.accepts(*object)) return object.Get();
    // An unknown type name leaves this null, so the loop matches nothing and the error below is
    // thrown.
    const auto accepts = colon == text.npos ? shape.accepts : picked ? picked->accepts : nullptr;
    for (const auto& component : object->ComponentList()) {
      if (accepts && accepts(*component)) return component.get();
    }
    throw FormatError("\"{}\" is no {}", text, ReadableName(*shape.type));
  }

  /// A struct or shared object written out in place. Its key "class" may name a subclass.
  Value ResolveInline(const Place& place, const Shape& shape, const Value& value) {
    const TypeInfo* type = value["class"].IsNil() ? Types::Find(*shape.type) : Types::Find(read::Text(value["class"]));
    if (!type || !type->make) throw FormatError("a {} cannot be written here", ReadableName(*shape.type));
    const std::shared_ptr<Object> made = type->make();
    for (const auto& [name, item] : read::Map(value)) {
      // Goes back through Resolve, so inline objects may hold paths, assets and further inline
      // objects.
      if (name != "class") SetField(*made, name, ResolveField(place, *type, name, item));
    }
    return made.get();
  }

  bool m_checking;
  int m_depth = 0;
  std::vector<Pending> m_pending;
  std::vector<std::shared_ptr<Template>> m_nested;  ///< What m_pending points into.
};

std::shared_ptr<Template> Template::Parse(std::string file, std::string_view json, AssetResolver resolver) {
  auto parsed = std::make_shared<Template>();
  try {
    parsed->m_root = ParseJson(json);
    if (!parsed->m_root.If<ValueMap>()) read::Refuse(parsed->m_root, "an object");
    parsed->m_name = read::Text(parsed->m_root["name"]);
  } catch (const Error& error) {
    throw FormatError("{}: {}", file, error.what());
  }
  if (parsed->m_name.empty()) {
    const std::string leaf = std::filesystem::path(file).filename();
    // "ui/menu.scene.json" gives "menu": the folder goes, then everything from the first dot.
    parsed->m_name = leaf.substr(0, leaf.find('.'));
  }
  parsed->m_file = std::move(file);
  parsed->m_resolver = std::move(resolver);
  return parsed;
}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const { return Instantiate(std::move(parent), true); }

Ref<SceneObject> Template::InstantiateInactive(Ref<SceneObject> parent) const {
  return Instantiate(std::move(parent), false);
}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent, bool mayBeActive) const {
  SceneObject* root = &Builder().Build(*this, parent.Get());
  const Ref<SceneObject> made = root;
  // Must come before FinishAssembly, or the root would be finished while still active.
  if (!mayBeActive) root->SetActive(false);
  Life().FinishAssembly({&root, 1});
  return made;
}

void Template::InstantiateAsScene() const {
  SceneObject& root = Builder().Build(*this, nullptr);
  std::vector<SceneObject*> tops;
  for (const auto& child : root.Children()) {
    // The root only served as a scaffold that "/" paths could start from. Its children move to the
    // top before it is destroyed, since they would go with it otherwise.
    child->SetParent(nullptr);
    tops.push_back(child.Get());
  }
  root.DestroyNow();
  // All top objects are finished in one call, after every one has been moved.
  Life().FinishAssembly(tops);
}

void Template::Check() const { Builder(/*checking=*/true).Build(*this, nullptr).DestroyNow(); }

void Template::Describe(Type<Template>& type) {
  type.Property("name", &Template::Name).Method("Instantiate", [](Template& self, Ref<SceneObject> parent) {
    return self.Instantiate(parent);
  });
}

}  // namespace engine
