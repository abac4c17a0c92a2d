/*
 * Turns JSON trees into live objects in two passes. AddTree makes the objects and components of a
 * tree below an inactive holder and only queues the component values. Finish then sets those
 * values and moves the roots to their real parent. The split lets a field name an object that is
 * built later. Instantiate builds one tree with a Builder, InstantiateLevel all trees of a level
 * with a single one.
 */
#include "engine/assets/Template.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"

namespace glimmora {
namespace {

// Counts templates within templates, not the depth of children. One that names itself, directly or
// through a child, is applied at nesting 0 to 15 and fails at 16.
constexpr size_t kMostNestedTemplates = 16;

// Builds trees below an inactive holder, so that nothing wakes until all objects exist and all fields are set.
class Builder {
 public:
  Builder() { mHolder->SetActive(false); }
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;
  // After Finish the roots have moved away and only the holder goes. If an error came earlier,
  // everything still below it goes too.
  ~Builder() { DestroyNow(mHolder); }

  Ref<SceneObject> AddTree(const Field& tree, const std::string& name, int layer) {
    auto root = SceneObject::Create(name, mHolder->Trans());
    root->SetLayer(layer);
    Apply(tree, *root, 0);
    return root;
  }

  // Sets the fields and hands the trees to `parent`, where they wake.
  void Finish(const Ref<Transform>& parent) {
    // Runs in the order of queuing, in which a base comes before the node that uses it, so the
    // node's value for the same field is set last and holds.
    for (const auto& [component, values] : mValues) Fields(*component).Set(values);
    for (const auto& root : mHolder->Trans().Children()) {
      if (root) root->SetParent(parent, Keep::LocalPlace);
    }
  }

 private:
  void Apply(const Field& node, SceneObject& object, size_t nesting) {
    // A misspelt key fails here and is not silently skipped.
    node.AllowOnly({"name", "template", "model", "tag", "layer", "active", "position", "rotation", "scale",
                    "components", "children", "parts"});
    // The order decides what overrides what: base, then model, then the node's own keys. Parts
    // come last because they may name objects that the base, the model or the children have
    // brought in.
    if (const auto base = node.Find("template")) ApplyBase(*base, object, nesting);
    if (const auto model = node.Find("model")) BuildModel(*model, object);
    ApplyProperties(node, object);
    if (const auto components = node.Find("components")) {
      for (const auto& [key, values] : components->Members()) AddComponent(key, values.On(object), object);
    }
    for (const Field& child : ItemsOf(node, "children")) {
      // Starts without a name so that ApplyBase can supply one, and with the parent's layer, which
      // holds unless the child's own data sets another.
      const auto added = SceneObject::Create("", object.Trans());
      added->SetLayer(object.Layer());
      Apply(child, *added, nesting);
    }
    if (const auto parts = node.Find("parts")) {
      for (const auto& [path, changes] : parts->Members()) Apply(changes, Part(object, path, changes), nesting);
    }
  }

  void ApplyBase(const Field& name, SceneObject& object, size_t nesting) {
    if (nesting == kMostNestedTemplates) name.Fail("contains itself");
    const auto base = name.As<std::shared_ptr<Template>>();
    if (!base) name.Fail("names no template");
    // Queued fields point into this template's document, so it has to stay alive until Finish has
    // read them.
    mBases.push_back(base);
    // Only a default: a "name" key in the base, and after it one in the node itself, still
    // replaces it.
    if (object.Name().empty()) object.SetName(base->Name());
    Apply(base->Root(), object, nesting + 1);
  }

  static void BuildModel(const Field& model, SceneObject& object) {
    Shared<ComponentRegistry>().buildModel(object, model);
    // Gives everything now below the object its layer, including what the model added.
    object.SetLayerRecursively(object.Layer());
  }

  static void ApplyProperties(const Field& node, SceneObject& object) {
    // The fallback is the object's present value, so a key that is left out keeps what the base
    // has set. The properties below work the same way.
    object.SetName(node.Get("name", object.Name()));
    object.SetTag(node.Get("tag", object.Tag()));
    object.SetActive(node.Get("active", object.IsActiveSelf()));
    // Reaches the objects that the base and the model brought. The node's own children do not
    // exist yet and copy the layer when they are made.
    if (const auto layer = node.Find("layer")) object.SetLayerRecursively(ReadLayer(*layer));
    Transform& place = object.Trans();
    place.SetLocalPosition(node.Get("position", place.LocalPosition()));
    place.SetLocalScale(node.Get("scale", place.LocalScale()));
    if (const auto rotation = node.Find("rotation")) place.SetLocalEuler(rotation->As<Vec3>());
  }

  // A plain key changes the component of that kind which the object already has; "Kind#2" always adds one.
  void AddComponent(const std::string& key, const Field& values, SceneObject& object) {
    const auto& registry = Shared<ComponentRegistry>();
    Ref<Component> component = registry.FindOn(object, key);
    if (!component) {
      // Cuts "Kind#2" to "Kind". Without a '#', find gives npos and substr keeps the whole key.
      auto made = registry.Make(key.substr(0, key.find('#')));
      if (!made) values.Fail("is no registered component");
      component = object.Attach(std::move(made));
    }
    // The component is attached at once but its values wait for Finish, when the objects they may
    // name exist.
    mValues.emplace_back(component, values);
  }

  static SceneObject& Part(SceneObject& object, const std::string& path, const Field& changes) {
    // The direct look-up goes first; the wider search helps out only when that finds nothing.
    auto part = object.Trans().Find(path);
    if (!part) part = object.Trans().FindDescendant(path);
    if (!part) changes.Fail("names no part of this object");
    return part->Object();
  }

  static std::vector<Field> ItemsOf(const Field& node, std::string_view key) {
    const auto list = node.Find(key);
    return list ? list->Items() : std::vector<Field>();
  }

  Ref<SceneObject> mHolder = SceneObject::Create("");
  std::vector<std::shared_ptr<Template>> mBases;
  std::vector<std::pair<Ref<Component>, Field>> mValues;
};

}  // namespace

Template::Template(std::unique_ptr<Document> document) : mDocument(std::move(document)) {}

Template::~Template() = default;

std::shared_ptr<Template> Template::Load(AssetSource& source, const std::string& name) {
  auto document = Document::Open(source, name + ".json");
  return document ? std::make_shared<Template>(std::move(document)) : nullptr;
}

Field Template::Root() const { return mDocument->Root(); }

Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& objectTemplate, const Ref<Transform>& parent) {
  if (!objectTemplate) return nullptr;
  Ref<SceneObject> instance;
  Guarded("a template", [&] {
    const std::string& name = objectTemplate->Name();
    Builder builder;
    // The object is named after the last part of the path: "props/lamp" gives "lamp". Without a
    // slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    instance = builder.AddTree(objectTemplate->Root(), name.substr(name.rfind('/') + 1),
                               parent ? parent->Object().Layer() : kDefaultLayer);
    builder.Finish(parent);
  });
  return instance;
}

void InstantiateLevel(const Template& level) {
  Guarded("a level", [&] {
    Builder builder;
    // One Builder takes all trees, so a field in one tree can name an object in another, and no
    // object wakes before the last tree is built.
    for (const Field& tree : level.Root().Items()) builder.AddTree(tree, "", kDefaultLayer);
    builder.Finish(nullptr);
  });
}

}  // namespace glimmora
