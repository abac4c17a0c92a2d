/*
 * Reads JSON content into typed values and reports each problem with its file and path. A Document
 * owns the parsed tree; a Field is a light cursor that points into it and must not outlive it.
 * Children copy their parent's cursor, so an object bound with On() at the top reaches every field
 * below. The Read() overloads check before they convert, and Fail() ends any of them by throwing.
 */
#include "engine/assets/Field.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace glimmora {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 100;
constexpr int kLayerCount = 32;

template <class Vector>
void ReadVector(const Field& field, Vector& value) {
  // One number fills every component, so 2 reads as (2, 2, 2) for a Vec3. A list must have exactly
  // the right length.
  if (field.IsNumber()) {
    value = Vector(field.As<float>());
    return;
  }
  const auto items = field.Items();
  if (std::ssize(items) != Vector::length()) field.Fail(fmt::format("needs {} numbers", Vector::length()));
  for (int i = 0; i < Vector::length(); ++i) value[i] = items[i].As<float>();
}

Color ReadHexColor(const Field& field) {
  std::string text = field.As<std::string>();
  // Six digits get full opacity: "#ff8000" becomes "#ff8000ff", which splits into 255, 128, 0 and
  // 255 below.
  if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // from_chars stops quietly at the first character that is no digit, so only reaching the end
  // proves that all eight were read.
  if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#' ||
      std::from_chars(&text[1], end, rgba, 16).ptr != end) {
    field.Fail("is no colour");
  }
  const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  return ToColor({byte(24), byte(16), byte(8), byte(0)});
}

Ref<Transform> FindBelow(Transform& scope, std::string_view path) {
  const size_t slash = path.find('/');
  for (SceneObject* object : scope.Object().Subtree(Among::All)) {
    if (object->Name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return object->Trans();
    // If the rest of the path does not exist below this object, the search goes on, as another
    // object may bear the same name.
    if (auto found = object->Trans().Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace

Document::Document(std::string file, std::string_view text, AssetSource* source) : mFile(std::move(file)) {
  // The document does not keep its source alive. For a source that no shared_ptr owns this stays
  // empty, and Source() then answers the resources.
  if (source) mSource = source->weak_from_this();
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    // This is no Json::exception, so it passes the handler below with its own text.
    if (depth > kDeepestNesting) throw ContentError(mFile + ": is nested too deeply");
    return true;
  };
  try {
    mJson = std::make_unique<Json>(Json::parse(text, limitDepth));
  } catch (const Json::exception& error) {
    throw ContentError(mFile + ": " + error.what());
  }
}

Document::~Document() = default;

std::unique_ptr<Document> Document::Open(AssetSource& source, const std::string& file) {
  const auto bytes = source.ReadFile(file);
  return bytes ? std::make_unique<Document>(file, std::string(bytes->begin(), bytes->end()), &source) : nullptr;
}

Field Document::Root() const { return {*this, *mJson}; }

bool Field::IsNull() const { return mJson->is_null(); }

bool Field::IsNumber() const { return mJson->is_number(); }

bool Field::IsText() const { return mJson->is_string(); }

bool Field::IsList() const { return mJson->is_array(); }

std::vector<Field> Field::Items() const {
  if (!IsList()) Fail("is no list");
  std::vector<Field> items;
  // List items use their index as the key, so a path reads like "/parts/0/size".
  for (const Json& item : *mJson) items.push_back(Child(item, std::to_string(items.size())));
  return items;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
  if (!mJson->is_object()) Fail("is no object");
  std::vector<std::pair<std::string, Field>> members;
  for (const auto& member : mJson->items()) members.emplace_back(member.key(), Child(member.value(), member.key()));
  return members;
}

std::optional<Field> Field::Find(std::string_view key) const {
  if (!mJson->is_object()) Fail("is no object");
  const auto member = mJson->find(std::string(key));
  return member == mJson->end() ? std::nullopt : std::optional(Child(*member, key));
}

Field Field::operator[](std::string_view key) const {
  auto member = Find(key);
  if (!member) Fail(fmt::format("lacks \"{}\"", key));
  return *std::move(member);
}

void Field::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, member] : Members()) {
    // The failure is raised on the member, so that the message carries the path of the unknown key
    // itself.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) member.Fail("is no known field");
  }
}

void Field::Fail(std::string_view problem) const {
  // Lists and objects are left out, as they could flood the message. A layer of 40 gives
  // "level.json: /layer (40) is no layer".
  const std::string value = mJson->is_primitive() ? " (" + mJson->dump() + ")" : "";
  throw ContentError(fmt::format("{}: {}{} {}", mDocument->mFile, mPath.empty() ? "/" : mPath, value, problem));
}

AssetSource& Field::Source() const {
  const auto source = mDocument->mSource.lock();
  return source ? *source : Resources();
}

Field Field::On(SceneObject& object) const {
  Field bound = *this;
  bound.mObject = &object;
  return bound;
}

SceneObject& Field::NamedObject() const {
  const auto path = As<std::string>();
  if (mObject && path == ".") return *mObject;
  // The search starts below the bound object and widens by one parent at a time, so the nearest
  // match wins over one of the same name further away. Without a bound object there is no scope,
  // and every name fails.
  for (Ref<Transform> scope = mObject ? &mObject->Trans() : nullptr; scope; scope = scope->Parent()) {
    if (const auto found = FindBelow(*scope, path)) return found->Object();
  }
  Fail("names no object");
}

Field Field::Child(const Json& json, std::string_view key) const {
  Field child = *this;
  child.mJson = &json;
  child.mPath.append("/").append(key);
  return child;
}

void Read(const Field& field, bool& value) {
  if (!field.mJson->is_boolean()) field.Fail("is neither true nor false");
  value = field.mJson->get<bool>();
}

void Read(const Field& field, int& value) {
  const auto number = field.As<double>();
  // The range is checked before the cast, which would be undefined outside it. A double holds
  // every int exactly, so 3.0 passes as 3, while 3.5 and 2147483648 are refused.
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  if (!fits || number != std::trunc(number)) field.Fail("is no whole number of 32 bits");
  value = static_cast<int>(number);
}

void Read(const Field& field, float& value) {
  const auto number = field.As<double>();
  // Without this, 1e39 would be out of a float's range and not give a usable number.
  if (std::abs(number) > std::numeric_limits<float>::max()) field.Fail("is too large");
  value = static_cast<float>(number);
}

void Read(const Field& field, double& value) {
  if (!field.IsNumber()) field.Fail("is no number");
  value = field.mJson->get<double>();
}

void Read(const Field& field, std::string& value) {
  if (!field.IsText()) field.Fail("is no text");
  value = field.mJson->get<std::string>();
}

void Read(const Field& field, LayerMask& value) {
  // The list replaces the earlier mask, so an empty one leaves no layer. Repeated layers change
  // nothing.
  value = 0;
  for (const Field& item : field.Items()) value |= MaskOf(ReadLayer(item));
}

int ReadLayer(const Field& field) {
  const int layer = field.As<int>();
  if (layer < 0 || layer >= kLayerCount) field.Fail("is no layer");
  return layer;
}

void Read(const Field& field, Vec2& value) { ReadVector(field, value); }

void Read(const Field& field, Vec3& value) { ReadVector(field, value); }

void Read(const Field& field, Vec4& value) { ReadVector(field, value); }

void Read(const Field& field, Rect& value) {
  const auto numbers = field.As<Vec4>();
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Read(const Field& field, Color& value) {
  if (field.IsText()) {
    value = ReadHexColor(field);
  } else {
    // Three numbers get an alpha of 1; any other count has to pass as four. Items() insists on a
    // list, so a single number is refused here, unlike for vectors.
    value = Color::From(field.Items().size() == 3 ? Vec4(field.As<Vec3>(), 1) : field.As<Vec4>());
  }
}

void Read(const Field& field, Ref<SceneObject>& value) { value = field.NamedObject(); }

}  // namespace glimmora
