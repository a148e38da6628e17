/*
 * Builds object trees from scene and prefab XML. A builder opens a file as a use with its own
 * parameter values, walks the elements to make objects and components, and queues each component's
 * attributes. When the whole tree stands, it sets the queued fields in order and then validates
 * the components. All of this happens below a dormant holder, so nothing becomes active before its
 * fields are set. Errors carry the file, line and element they come from.
 */
#include "engine/scene/scene_loader.h"

#include <cctype>
#include <deque>

#include "engine/core/xml.h"
#include "engine/scene/codec.h"
#include "engine/scene/component_types.h"
#include "engine/scene/theme.h"
#include "engine/scene/world.h"

namespace pitwall {
namespace {

// The scene or outermost prefab has depth 0, so 16 levels of nesting pass and the 17th is an
// error. Without a limit a prefab that uses itself would recurse without end.
constexpr int kMaxPrefabDepth = 16;
constexpr int kLayerCount = 32;

// A parsed file. Uses share it and only read it, so values for parameters are filled into copies
// of its text.
struct Document {
  static Result<Document> Decode(std::string_view bytes, std::string_view path) {
    Result<XmlElement> root = ParseXml(bytes, path);
    PITWALL_TRY(root);
    return Document{std::string(path), *std::move(root)};
  }

  std::string path;
  XmlElement root;
};

/// One use of a file: the scene itself, or a prefab with the values of its parameters.
struct Use {
  // Keeps the parsed elements alive while sources and pending fields point into them.
  std::shared_ptr<const Document> document;
  // Starts with the defaults from the root element's attributes; a <Prefab> element can replace
  // them.
  StringMap<std::string> parameters;
  int depth = 0;
  /// Where the children of the <Prefab> element go.
  Object* slot = nullptr;
};

/// An element, in the use of its file that gives its parameters their values.
struct Source {
  const XmlElement* element;
  Use* use;

  Source Child(const XmlElement& child) const { return {&child, use}; }
  // Gives, for example, "scenes/menu.xml:7: <Object>: unknown type".
  Error Blame(const Error& error) const {
    return Fail("{}:{}: <{}>: {}", use->document->path, element->line, element->name, error.message);
  }
};

/// Replaces each "$(name)" with the value of that parameter.
Result<std::string> Substitute(std::string_view text, const Use& use) {
  std::string result;
  // With n = "3", "row$(n)px" first adds "row" and "3" to the result and leaves "px", which the
  // last line adds. Inserted values are not searched again, so a "$(" inside one stays as it is.
  for (std::size_t open; (open = text.find("$(")) != text.npos;) {
    const std::size_t close = text.find(')', open);
    const std::string* value = Lookup(use.parameters, text.substr(open + 2, close - open - 2));
    // Without a closing parenthesis the name above runs to the end of the text, which does no harm
    // as this check rejects it.
    if (close == text.npos || !value) return Fail("unknown parameter in \"{}\"", text);
    result.append(text.substr(0, open)).append(*value);
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

// Takes the element by value, so the shared document keeps its "$(name)" for the next use.
Result<XmlElement> Substitute(XmlElement element, const Use& use) {
  for (XmlAttribute& attribute : element.attributes) {
    Result<std::string> value = Substitute(attribute.value, use);
    PITWALL_TRY(value);
    attribute.value = *std::move(value);
  }
  for (XmlElement& child : element.children) {
    Result<XmlElement> substituted = Substitute(std::move(child), use);
    PITWALL_TRY(substituted);
    child = *std::move(substituted);
  }
  return element;
}

/// Elements that set a record field begin with a small letter, like the field.
bool IsRecord(const XmlElement& element) { return std::islower(static_cast<unsigned char>(element.name.front())); }

template <class T, class Assign>
Result<bool> ParseInto(std::string_view text, Object& object, Assign assign) {
  // The result is true on success so that SetObjectAttribute can return it directly as "this was
  // my attribute".
  const Result<T> value = Codec<T>::Parse(text, object);
  PITWALL_TRY(value);
  assign(*value);
  return true;
}

/// Says whether `name` is one of the object's own attributes.
Result<bool> SetObjectAttribute(Object& object, std::string_view name, std::string_view text) {
  if (name == "name") return ParseInto<std::string>(text, object, [&](const auto& value) { object.name = value; });
  if (name == "tag") return ParseInto<std::string>(text, object, [&](const auto& value) { object.tag = value; });
  if (name == "active") return ParseInto<bool>(text, object, [&](bool value) { object.SetActive(value); });
  if (name == "position") return ParseInto<Vec3>(text, object, [&](Vec3 value) { object.SetLocalPosition(value); });
  if (name == "scale") return ParseInto<Vec3>(text, object, [&](Vec3 value) { object.SetLocalScale(value); });
  if (name == "rotation") {
    return ParseInto<Vec3>(text, object, [&](Vec3 value) { object.SetLocalRotation(FromEuler(value)); });
  }
  if (name != "layer") return false;
  // Text that is no number becomes -1 and so fails the same range check as 32.
  object.layer = ParseNumber<int>(text).value_or(-1);
  if (object.layer < 0 || object.layer >= kLayerCount) return Fail("layers go from 0 to {}", kLayerCount - 1);
  return true;
}

/// First makes all objects and components, then sets the fields, so that a reference can point anywhere.
class Builder {
 public:
  // Everything is built under `holder`, and the fields are set once, after the last object exists.
  Result<> BuildScene(std::string_view name, Object& holder) {
    const Result<Use*> use = Open(ScenePath(name), "Scene", 0);
    PITWALL_TRY(use);
    const Source scene{&(*use)->document->root, *use};
    for (const XmlElement& child : scene.element->children) {
      PITWALL_TRY(BuildObject(scene.Child(child), holder));
    }
    return SetFields();
  }

  Result<> BuildPrefab(std::string_view source, Object& holder) {
    const Result<Use*> use = Open(PrefabPath(source), "Prefab", 0);
    PITWALL_TRY(use);
    // front() is valid because Open accepts only a prefab with exactly one child.
    PITWALL_TRY(BuildObject({&(*use)->document->root.children.front(), *use}, holder));
    return SetFields();
  }

 private:
  /// An object, and the component that takes the attributes that are not the object's own.
  struct Built {
    Object* object;
    // Null for a plain <Object>, which has no component of its own.
    Component* main;
  };
  // The attributes already have their parameters filled in. Record elements are still read from
  // `source` when the fields are set.
  struct PendingFields {
    Source source;
    Component* component;
    std::vector<XmlAttribute> attributes;
  };

  Result<Use*> Open(const std::string& path, std::string_view rootName, int depth) {
    if (depth > kMaxPrefabDepth) return Fail("{} contains itself", path);
    const auto document = Slot<Resources>().Load<Document>(path);
    PITWALL_TRY(document);
    const XmlElement& root = (*document)->root;
    if (root.name != rootName) return Fail("{}:{}: expected <{}>", path, root.line, rootName);
    if (rootName == "Prefab" && root.children.size() != 1) {
      return Fail("{}:{}: a prefab holds exactly one object", path, root.line);
    }
    // The deque keeps this address valid while nested prefabs add further uses; sources and
    // pending fields hold pointers to it.
    Use& use = _uses.emplace_back(Use{.document = *document, .depth = depth});
    // Each attribute of the root element declares a parameter, and its text is the default.
    for (const auto& [name, fallback] : root.attributes) use.parameters[name] = fallback;
    return &use;
  }

  static Result<std::vector<XmlAttribute>> Attributes(Source source) {
    std::vector<XmlAttribute> attributes;
    for (const auto& [name, text] : source.element->attributes) {
      Result<std::string> value = Substitute(text, *source.use);
      if (!value) return source.Blame(value.error());
      attributes.push_back({name, *std::move(value)});
    }
    return attributes;
  }

  Result<Built> BuildObject(Source source, Object& parent) {
    Result<std::vector<XmlAttribute>> attributes = Attributes(source);
    PITWALL_TRY(attributes);
    if (source.element->name == "Prefab") return BuildNestedPrefab(source, *std::move(attributes), parent);

    const ComponentTypes::Entry* entry = Slot<ComponentTypes>().Find(source.element->name);
    if (!entry && source.element->name != "Object") return source.Blame({"unknown type"});
    if (entry && !entry->makesObject) return source.Blame({"a component needs an object around it"});

    // The object is named after its element until a "name" attribute replaces that.
    Built built{&Object::Create(source.element->name, &parent), nullptr};
    // Inherited before the attributes are read, so a "layer" attribute can override it and the
    // children then inherit the result.
    built.object->layer = parent.layer;
    if (entry) built.main = &built.object->Add(*entry->type);
    PITWALL_TRY(Fill(source, *std::move(attributes), built, *built.object));
    return built;
  }

  // Splits the attributes of a <Prefab> element: "source" picks the file, names that the prefab
  // declares as parameters set those, and the rest go to the prefab's root object. With <Prefab
  // n="1"> in the file, n="3" name="x" sets the parameter n to 3 and renames the root to "x".
  Result<Built> BuildNestedPrefab(Source source, std::vector<XmlAttribute> attributes, Object& parent) {
    const auto named = std::ranges::find(attributes, "source", &XmlAttribute::name);
    if (named == attributes.end()) return source.Blame({"needs a source"});
    const Result<Use*> opened = Open(PrefabPath(named->value), "Prefab", source.use->depth + 1);
    if (!opened) return source.Blame(opened.error());
    // Erased only now, because `named` points into the vector and its value was needed to open the
    // file.
    attributes.erase(named);

    Use& use = **opened;
    std::erase_if(attributes, [&](const XmlAttribute& attribute) {
      std::string* parameter = Lookup(use.parameters, attribute.name);
      if (parameter) *parameter = attribute.value;
      return parameter != nullptr;
    });
    // The parameters must be final here, as building substitutes them into the attributes at once.
    Result<Built> built = BuildObject({&use.document->root.children.front(), &use}, parent);
    PITWALL_TRY(built);
    // Runs after the prefab is built, so these attributes override the prefab's own: the object's
    // directly, the component's by being queued later. Children of the <Prefab> element go to the
    // slot, or to the root object without one. They keep the outer `source`, so their parameters
    // are those of the outer file.
    PITWALL_TRY(Fill(source, std::move(attributes), *built, use.slot ? *use.slot : *built->object));
    return built;
  }

  Result<> Fill(Source source, std::vector<XmlAttribute> attributes, Built built, Object& childrensParent) {
    std::vector<XmlAttribute> fields;
    for (XmlAttribute& attribute : attributes) {
      const Result<bool> own = SetObjectAttribute(*built.object, attribute.name, attribute.value);
      if (!own) return source.Blame(Fail("{}: {}", attribute.name, own.error().message));
      if (*own) continue;
      // With a main component the name is checked later, when its type sets the field.
      if (!built.main) return source.Blame(Fail("unknown field \"{}\"", attribute.name));
      fields.push_back(std::move(attribute));
    }
    // Queued even without fields, since styles, record elements and validation still have to be
    // handled.
    if (built.main) _pending.push_back({source, built.main, std::move(fields)});

    for (const XmlElement& element : source.element->children) {
      // Records wait for the fields. Without a main component nothing could take them, so such an
      // element is treated like any other.
      if (built.main && IsRecord(element)) continue;
      const ComponentTypes::Entry* entry = Slot<ComponentTypes>().Find(element.name);
      if (element.name == "Slot") {
        // The slot belongs to the file that contains the <Slot> element. Inside a <Prefab>
        // element, `childrensParent` is the inner prefab's slot, so an outer slot can lead on to
        // an inner one.
        source.use->slot = &childrensParent;
      } else if (entry && !entry->makesObject) {
        // Components go on the object itself, even when the child objects go to a slot.
        PITWALL_TRY(AddComponent(source.Child(element), *entry->type, *built.object));
      } else {
        PITWALL_TRY(BuildObject(source.Child(element), childrensParent));
      }
    }
    return {};
  }

  Result<> AddComponent(Source source, const TypeInfo& type, Object& object) {
    if (!std::ranges::all_of(source.element->children, IsRecord)) return source.Blame({"a component has no children"});
    Result<std::vector<XmlAttribute>> attributes = Attributes(source);
    PITWALL_TRY(attributes);
    _pending.push_back({source, &object.Add(type), *std::move(attributes)});
    return {};
  }

  // Validation is a second pass, so a component can rely on the fields of others being set too.
  // The first error ends the build.
  Result<> SetFields() const {
    for (const PendingFields& pending : _pending) {
      if (const Result<> set = SetFields(pending); !set) return pending.source.Blame(set.error());
    }
    for (const PendingFields& pending : _pending) {
      if (const Result<> valid = pending.component->Validate(); !valid) return pending.source.Blame(valid.error());
    }
    return {};
  }

  /// The style named after the element comes first, then those that it asks for, then its own values.
  static Result<> SetFields(const PendingFields& pending) {
    Component& component = *pending.component;
    Object& origin = component.GetObject();
    const XmlElement& element = *pending.source.element;

    const Theme& theme = Slot<Theme>();
    if (theme.HasStyle(element.name)) PITWALL_TRY(theme.Apply(element.name, component));
    // A separate pass, so a "style" attribute yields to the element's own values wherever it
    // stands among them.
    for (const auto& [name, text] : pending.attributes) {
      if (name == "style") PITWALL_TRY(theme.Apply(text, component));
    }
    for (const auto& [name, text] : pending.attributes) {
      // Handled here because it belongs to every component and is not looked up in the type's
      // fields.
      if (name == "enabled") {
        PITWALL_TRY(ParseInto<bool>(text, origin, [&](bool enabled) { component.SetEnabled(enabled); }));
      } else if (name != "style") {
        PITWALL_TRY(component.Type().SetField(&component, name, text, origin));
      }
    }
    for (const XmlElement& child : element.children | std::views::filter(IsRecord)) {
      // Attributes() covered only the component element itself, so the parameters inside its
      // records are filled in here.
      const Result<XmlElement> record = Substitute(child, *pending.source.use);
      PITWALL_TRY(record);
      PITWALL_TRY(component.Type().SetRecord(&component, *record, origin));
    }
    return {};
  }

  std::deque<Use> _uses;
  // In build order, which matters: a prefab's own fields come before those from the <Prefab>
  // element that uses it.
  std::vector<PendingFields> _pending;
};

}  // namespace

std::string ScenePath(std::string_view name) { return fmt::format("scenes/{}.xml", name); }

std::string PrefabPath(std::string_view source) { return fmt::format("prefabs/{}.xml", source); }

Result<Object*> BuildScene(std::string_view name) {
  Object& holder = Slot<World>().CreateDormant("");
  const Result<> built = Builder().BuildScene(name, holder);
  // The holder is returned still dormant, with the scene's objects below it. After an error it is
  // queued for destruction instead.
  if (built) return &holder;
  holder.Destroy();
  return built.error();
}

Result<Object*> Instantiate(std::string_view source, Object* parent) {
  Object& holder = Slot<World>().CreateDormant("");
  // The prefab's root inherits its layer from the holder, so the holder takes that of the future
  // parent.
  holder.layer = parent ? parent->layer : 0;
  // The holder is needed only during the build. Queuing it first covers the early return on an
  // error as well, and nothing is freed before the end of the frame.
  holder.Destroy();
  PITWALL_TRY(Builder().BuildPrefab(source, holder));
  // Taken before the move, which removes the object from the holder's children. SetParent then
  // takes it out of the dormant tree, and it becomes active if its own flag and the new parent
  // allow it.
  Object* root = holder.Children().front();
  root->SetParent(parent);
  return root;
}

}  // namespace pitwall
