#include "engine/render/Shader.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/render/ShaderProgram.h"

namespace glimmora {
namespace {

using Kind = Shader::Property::Kind;
template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

constexpr int kMostNestedIncludes = 8;

// Compiling is slow, so a shader stays loaded for the whole run.
struct LoadedShaders {
  std::vector<std::shared_ptr<Shader>> all;
};

// Reads the next word as one of the choices, and answers whether it is one.
template <class T>
bool Choose(std::istream& words, T& value, Choices<T> choices) {
  std::string word;
  words >> word;
  const auto choice = std::ranges::find(choices, word, &std::pair<std::string_view, T>::first);
  if (choice != choices.end()) value = choice->second;
  return choice != choices.end();
}

bool ReadPragma(std::istream& words, RenderState& state) {
  std::string name;
  words >> name;
  if (name == "queue") return static_cast<bool>(words >> state.queue);
  if (name == "cull") return Choose(words, state.cullBack, {{"back", true}, {"off", false}});
  if (name == "depth_write") return Choose(words, state.depthWrite, {{"on", true}, {"off", false}});
  if (name == "depth_test") return Choose(words, state.depthTest, {{"on", true}, {"off", false}});
  return name == "blend" && Choose(words, state.blend,
                                   {{"off", Blend::Off},
                                    {"alpha", Blend::Alpha},
                                    {"premultiplied", Blend::Premultiplied},
                                    {"additive", Blend::Additive}});
}

// "vec4 _Color;  // = 1 1 1 1"
bool ReadUniform(std::istream& words, Shader::Property& property) {
  const bool known = Choose(words, property.kind,
                            {{"float", Kind::Float},
                             {"vec2", Kind::Vec2},
                             {"vec3", Kind::Vec3},
                             {"vec4", Kind::Vec4},
                             {"sampler2D", Kind::Texture}});
  std::string comment;
  if (!known || !std::getline(words >> std::ws, property.name, ';')) return false;
  if (!std::getline(words, comment, '=') || words.eof()) return true;
  if (property.kind == Kind::Texture) return Choose(words, property.fallback, {{"white", Vec4(1)}, {"clear", Vec4(0)}});
  words >> property.fallback.x >> property.fallback.y >> property.fallback.z >> property.fallback.w;
  return true;
}

}  // namespace

Shader::Shader(AssetSource& source, const std::string& file, std::string_view text) { Parse(source, file, text, 0); }

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Load(AssetSource& source, const std::string& name) {
  const std::string file = "shaders/" + name + ".glsl";
  const auto bytes = source.ReadFile(file);
  if (!bytes) return nullptr;
  auto shader = std::make_shared<Shader>(source, file, std::string(bytes->begin(), bytes->end()));
  Shared<LoadedShaders>().all.push_back(shader);
  return shader;
}

const Shader::Property* Shader::FindProperty(std::string_view name) const {
  const auto found = std::ranges::find(mProperties, name, &Property::name);
  return found == mProperties.end() ? nullptr : &*found;
}

const ShaderProgram* Shader::Program() const {
  if (mBroken) return nullptr;
  try {
    if (!mProgram || !mProgram->IsUsable()) mProgram = std::make_unique<ShaderProgram>(mCode, mProperties);
    return mProgram.get();
  } catch (const ContentError& error) {
    LogFault("The shader \"{}\" does not compile: {}", Name(), error.what());
    mBroken = true;
    return nullptr;
  }
}

void Shader::Parse(AssetSource& source, const std::string& file, std::string_view text, int nesting) {
  for (const std::string& line : Split(text, '\n')) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    bool understood = true;
    if (first == "#pragma") {
      understood = ReadPragma(words, mState);
    } else if (first == "#include") {
      std::string quoted;
      words >> quoted;
      const std::string included = Replaced(quoted, "\"", "") + ".glsl";
      const auto bytes = source.ReadFile(included);
      understood = bytes && nesting < kMostNestedIncludes;
      if (understood) Parse(source, included, std::string(bytes->begin(), bytes->end()), nesting + 1);
    } else {
      if (first == "uniform") understood = ReadUniform(words, mProperties.emplace_back());
      mCode.append(line).append("\n");
    }
    if (!understood) throw ContentError(fmt::format("{}: cannot use \"{}\"", file, line));
  }
}

}  // namespace glimmora
