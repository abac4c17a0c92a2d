#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

class Document;
class Field;

// A tree of objects and components, described in JSON, from which any number of instances can be made.
class Template final : public Asset {
 public:
  explicit Template(std::unique_ptr<Document> document);
  ~Template() override;
  static std::shared_ptr<Template> Load(AssetSource& source, const std::string& name);

  Field Root() const;

 private:
  std::unique_ptr<Document> mDocument;
};

// Builds an instance, whose place in the template is its place relative to `parent`. Every field is set before the
// first component wakes. Answers null for a null template, and logs a fault for one with a mistake.
Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& objectTemplate, const Ref<Transform>& parent = nullptr);

// Builds the list of trees in a level file. They may name each other's objects.
void InstantiateLevel(const Template& level);

}  // namespace glimmora
