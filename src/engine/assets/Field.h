#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/AssetSource.h"
#include "engine/core/Names.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

class Field;

// A parsed JSON file.
class Document {
 public:
  // Throws `ContentError` for a text that is no JSON or is nested too deeply. Assets that the text names come from
  // `source`, or from the resources when there is none.
  Document(std::string file, std::string_view text, AssetSource* source = nullptr);
  ~Document();
  // Null when the source has no such file.
  static std::unique_ptr<Document> Open(AssetSource& source, const std::string& file);

  Field Root() const;

 private:
  friend class Field;

  std::string mFile;
  std::weak_ptr<AssetSource> mSource;
  std::unique_ptr<nlohmann::ordered_json> mJson;
};

// One value of a document. Reading it as what it is not throws a `ContentError` that names the file and the field.
class Field {
 public:
  bool IsNull() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;

  // `T` is any type for which there is a `Read(const Field&, T&)`.
  template <class T>
  T As() const {
    T value{};
    Read(*this, value);
    return value;
  }

  std::vector<Field> Items() const;
  std::vector<std::pair<std::string, Field>> Members() const;
  std::optional<Field> Find(std::string_view key) const;
  // A member that must be there.
  Field operator[](std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto member = Find(key);
    return member ? member->As<T>() : fallback;
  }
  // Fails on a member with any other key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  [[noreturn]] void Fail(std::string_view problem) const;

  AssetSource& Source() const;
  // The same value, for which names of objects are looked up from `object`.
  Field On(SceneObject& object) const;
  // The object that this text names: "." for the component's own, else the nearest one with that name or path.
  SceneObject& NamedObject() const;

 private:
  friend class Document;
  friend void Read(const Field& field, bool& value);
  friend void Read(const Field& field, double& value);
  friend void Read(const Field& field, std::string& value);

  Field(const Document& document, const nlohmann::ordered_json& json) : mDocument(&document), mJson(&json) {}
  Field Child(const nlohmann::ordered_json& json, std::string_view key) const;

  const Document* mDocument;
  const nlohmann::ordered_json* mJson;
  std::string mPath;
  SceneObject* mObject = nullptr;
};

void Read(const Field& field, bool& value);
void Read(const Field& field, int& value);
void Read(const Field& field, float& value);
void Read(const Field& field, double& value);
void Read(const Field& field, std::string& value);
int ReadLayer(const Field& field);
// A list of layer numbers.
void Read(const Field& field, LayerMask& value);
// A list of numbers, or one number for all.
void Read(const Field& field, Vec2& value);
void Read(const Field& field, Vec3& value);
void Read(const Field& field, Vec4& value);
// [x, y, width, height]
void Read(const Field& field, Rect& value);
// [r, g, b], [r, g, b, a], "#rrggbb" or "#rrggbbaa"
void Read(const Field& field, Color& value);
void Read(const Field& field, Ref<SceneObject>& value);

// By the enumerator's name.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Field& field, Enum& value) {
  const auto named = EnumFromName<Enum>(field.As<std::string>());
  if (!named) field.Fail("is no " + TypeName(typeid(Enum)));
  value = *named;
}

// By the name of the object that carries the component.
template <class T>
void Read(const Field& field, Ref<T>& value) {
  value = field.NamedObject().GetComponent<T>();
  if (!value) field.Fail("names an object without a " + TypeName(typeid(T)));
}

// By the asset's name; null for none.
template <class T>
void Read(const Field& field, std::shared_ptr<T>& value) {
  value = field.IsNull() ? nullptr : field.Source().Find<T>(field.As<std::string>());
  if (!value && !field.IsNull()) field.Fail("names no usable " + TypeName(typeid(T)));
}

template <class T>
void Read(const Field& field, std::vector<T>& values) {
  values.clear();
  for (const Field& item : field.Items()) values.push_back(item.As<T>());
}

template <class T>
void Read(const Field& field, std::optional<T>& value) {
  value = field.IsNull() ? std::nullopt : std::optional(field.As<T>());
}

}  // namespace glimmora
