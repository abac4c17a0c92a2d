/*
 * Reads shader text into render state, a property list and GLSL code, and builds programs from
 * that code on demand. Parsing happens once, in the constructor, and notes where textures are
 * declared. A draw then asks which texture slots are filled, and that bit set picks a program in
 * which empty slots are constants. When such a variant fails to compile, the program with every
 * slot read takes its place; when that fails too, the shader has no program and nothing is drawn
 * with it.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProgram.h"

namespace glimmora {
namespace {

using Kind = Shader::Property::Kind;
template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// Stops a file that includes itself, directly or through others.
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
  // An unknown word leaves `value` as it was.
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
  if (name == "alpha") return Choose(words, state.alphaOfPicture, {{"picture", true}});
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
  // In the example the name ends at the semicolon, and the text up to "=" is dropped. Without an
  // "=" this read runs to the end of the line, and the property keeps its default fallback.
  if (!std::getline(words, comment, '=') || words.eof()) return true;
  if (property.kind == Kind::Texture) return Choose(words, property.fallback, {{"white", Vec4(1)}, {"clear", Vec4(0)}});
  words >> property.fallback.x >> property.fallback.y >> property.fallback.z >> property.fallback.w;
  return true;
}

}  // namespace

Shader::Shader(AssetSource& source, const std::string& file, std::string_view text) { Parse(source, file, text, 0); }

// Defined here, where `ShaderProgram` is complete, as the unique pointers in `mPrograms` must be
// able to delete it.
Shader::~Shader() = default;

// Null when there is no such file; a line that cannot be used throws a ContentError out of the
// constructor.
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

const ShaderProgram* Shader::Program(const Material& material, const Texture* mainTexture) const {
  // Bit n stands for texture slot n: if only slot 1 of three is empty, the low bits are 101. Slots
  // beyond the width of the set count as filled.
  Filled filled = kAllFilled;
  for (size_t slot = 0; slot < std::min(mTextureDeclarations.size(), kFilledBits); ++slot) {
    const Property& property = mProperties[mTextureDeclarations[slot].property];
    const Texture* texture =
        mainTexture && property.name == kMainTextureProperty ? mainTexture : material.GetTexture(property.name).get();
    // A texture that is known to be clear reads as the fallback "clear".
    if (!texture || (texture->IsClear() && property.fallback == Vec4(0))) filled &= ~(Filled{1} << slot);
  }
  // A variant that does not compile leaves the shader to its program with every slot read.
  const ShaderProgram* program = Program(filled);
  return program || filled == kAllFilled ? program : Program(kAllFilled);
}

const ShaderProgram* Shader::Program(Filled filled) const {
  if (mBroken || mRefused.contains(filled)) return nullptr;
  // This makes an empty entry when there is none, which the handler below erases if compiling
  // fails.
  std::unique_ptr<ShaderProgram>& program = mPrograms[filled];
  try {
    if (!program || !program->IsUsable()) program = std::make_unique<ShaderProgram>(CodeFor(filled), mProperties);
    return program.get();
  } catch (const ContentError& error) {
    mPrograms.erase(filled);
    if (filled != kAllFilled) {
      // Once is enough: the shader reads a slot otherwise than through `texture`, and reads every slot from now on.
      mRefused.insert(filled);
      LogWarning("The shader \"{}\" reads every texture slot, as one of its slots cannot be left empty: {}", Name(),
                 error.what());
      return nullptr;
    }
    LogFault("The shader \"{}\" does not compile: {}", Name(), error.what());
    // Later calls give null at once, so the fault is logged only once.
    mBroken = true;
    return nullptr;
  }
}

// An empty slot's declaration becomes a constant of its fallback colour, as its 1 x 1 texture would give it.
std::string Shader::CodeFor(Filled filled) const {
  std::string code = mCode;
  // Goes from the last slot to the first: a replacement shifts only the code after it, so the
  // positions of earlier declarations stay right.
  for (size_t slot = mTextureDeclarations.size(); slot-- > 0;) {
    if (slot >= kFilledBits || (filled >> slot & 1) != 0) continue;
    const TextureDeclaration& declaration = mTextureDeclarations[slot];
    const Property& property = mProperties[declaration.property];
    // Rounded as an 8-bit texel would be: 0.5 becomes 128 / 255, about 0.502.
    const Vec4 texel = glm::round(glm::clamp(property.fallback, 0.f, 1.f) * 255.f) / 255.f;
    code.replace(declaration.start, declaration.length,
                 fmt::format("const EmptySlot {} = EmptySlot(vec4({}, {}, {}, {}));", property.name, texel.x, texel.y,
                             texel.z, texel.w));
  }
  return code;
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
      // The quoted name is used as it stands, not relative to the including file: "shaders/common"
      // is read as shaders/common.glsl.
      const std::string included = Replaced(quoted, "\"", "") + ".glsl";
      const auto bytes = source.ReadFile(included);
      understood = bytes && nesting < kMostNestedIncludes;
      if (understood) Parse(source, included, std::string(bytes->begin(), bytes->end()), nesting + 1);
    } else {
      if (first == "uniform") understood = ReadUniform(words, mProperties.emplace_back());
      if (first == "uniform" && mProperties.back().kind == Kind::Texture) {
        // Noted before the line is appended, so the size of `mCode` is where it will start: after
        // 120 characters, "uniform sampler2D _MainTex;" is kept as start 120 and length 27.
        // `CodeFor` replaces the whole line, so it must hold nothing else that the shader needs.
        mTextureDeclarations.push_back({mProperties.size() - 1, mCode.size(), line.size()});
      }
      mCode.append(line).append("\n");
    }
    if (!understood) throw ContentError(fmt::format("{}: cannot use \"{}\"", file, line));
  }
}

}  // namespace glimmora
