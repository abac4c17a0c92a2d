/*
 * Builds materials from their descriptions and looks up their properties. `Load` opens a named
 * document and passes its root to `From`, which `Read` also uses for a description written in
 * place. Floats, colours and vectors share one map of `Vec4`, so a name set as one kind can be
 * read as another, and setting it again replaces the value.
 */
#include "engine/render/Material.h"

#include "engine/assets/Field.h"
#include "engine/assets/Resources.h"

namespace glimmora {
namespace {

// A missing table counts as an empty one, so a description may leave out any of them.
std::vector<std::pair<std::string, Field>> MembersOf(const Field& description, std::string_view key) {
  const auto table = description.Find(key);
  return table ? table->Members() : std::vector<std::pair<std::string, Field>>();
}

}  // namespace

std::shared_ptr<Material> Material::Load(AssetSource& source, const std::string& name) {
  const auto document = Document::Open(source, name + ".material.json");
  return document ? From(document->Root()) : nullptr;
}

std::shared_ptr<Material> Material::From(const Field& description) {
  description.AllowOnly({"shader", "textures", "colors", "floats", "vectors", "queue"});
  auto material = std::make_shared<Material>(description["shader"].As<std::shared_ptr<Shader>>());
  for (const auto& [name, value] : MembersOf(description, "textures")) {
    material->SetTexture(name, value.As<std::shared_ptr<Texture>>());
  }
  for (const auto& [name, value] : MembersOf(description, "colors")) material->SetColor(name, value.As<Color>());
  for (const auto& [name, value] : MembersOf(description, "floats")) material->SetFloat(name, value.As<float>());
  for (const auto& [name, value] : MembersOf(description, "vectors")) material->SetVector(name, value.As<Vec4>());
  // The fallback is the still unset queue, so without the key the material keeps following its
  // shader.
  material->mQueue = description.Get("queue", material->mQueue);
  return material;
}

std::shared_ptr<Material> Material::WithShader(const std::string& shaderName) {
  return std::make_shared<Material>(Resources().Load<Shader>(shaderName));
}

// The copy has maps of its own but shares the shader and textures. A field added to the class must
// be added here too, or copies lose it.
std::shared_ptr<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>(mShader);
  copy->SetName(Name());
  copy->mQueue = mQueue;
  copy->mValues = mValues;
  copy->mTextures = mTextures;
  copy->mTextureScale = mTextureScale;
  copy->mTextureOffset = mTextureOffset;
  return copy;
}

// Worked out at each call, so a new shader brings its own queue unless one was set here.
int Material::Queue() const { return mQueue.value_or(mShader ? mShader->State().queue : kOpaqueQueue); }

bool Material::HasProperty(std::string_view name) const {
  // A texture that was set to null still counts as set.
  return mValues.contains(name) || mTextures.contains(name) || (mShader && mShader->FindProperty(name));
}

// A value set here wins over the shader's fallback, and a name unknown to both reads as zeros.
// `GetFloat` and `GetColor` follow the same order.
Vec4 Material::GetVector(std::string_view name) const {
  if (const auto set = mValues.find(name); set != mValues.end()) return set->second;
  const Shader::Property* declared = mShader ? mShader->FindProperty(name) : nullptr;
  return declared ? declared->fallback : Vec4(0);
}

// The shader's declaration is not consulted, so this can be null where `HasProperty` is true.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const auto set = mTextures.find(name);
  return set == mTextures.end() ? nullptr : set->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  mTextures[std::string(name)] = std::move(texture);
}

void Read(const Field& field, std::shared_ptr<Material>& value) {
  if (field.IsText() || field.IsNull()) {
    // The explicit template argument picks the general template; a plain `Read` would choose this
    // overload again and never end.
    Read<Material>(field, value);
  } else {
    value = Material::From(field);
  }
}

}  // namespace glimmora
