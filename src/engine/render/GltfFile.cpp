/*
 * Parses a binary glTF file and hands out its arrays as floats. The constructor checks the
 * container and the depth of its JSON before the parser sees the bytes, and turns a failure of the
 * parser into a `ContentError`. After that, `Numbers` checks each array against its view and
 * buffer before it unpacks anything.
 */
#include "engine/render/GltfFile.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace glimmora {
namespace {

constexpr int kDeepestNesting = 64;
constexpr size_t kWord = 4;
constexpr size_t kLengthAt = 8;
constexpr size_t kFirstChunkAt = 12;
constexpr size_t kChunkHeader = 8;

// Copies the bytes, since a value in a file need not be aligned for its type. The caller makes
// sure that there are enough of them.
template <class T>
T ValueAt(const std::uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

// The parser recurses, so the depth is checked before it runs.
int Nesting(std::span<const std::uint8_t> json) {
  int depth = 0;
  int deepest = 0;
  bool inText = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const std::uint8_t letter = json[i];
    // Passes over the escaped letter, so that an escaped quote does not end a text. Brackets
    // inside a text do not count.
    if (letter == '\\') ++i;
    if (letter == '"') inText = !inText;
    if (inText) continue;
    if (letter == '[' || letter == '{') deepest = std::max(deepest, ++depth);
    if (letter == ']' || letter == '}') --depth;
  }
  return deepest;
}

// A model is one file: it reaches no other, and holds no pictures.
void ForbidOutsideData(tinygltf::TinyGLTF& parser) {
  tinygltf::FsCallbacks files{};
  files.FileExists = [](const std::string&, void*) { return false; };
  files.ExpandFilePath = [](const std::string& path, void*) { return path; };
  parser.SetFsCallbacks(files);
  parser.SetImageLoader([](auto...) { return false; }, nullptr);
}

template <class Component>
void Unpack(const std::uint8_t* element, size_t stride, int width, bool normalized, std::vector<float>& numbers) {
  const bool scaled = normalized && std::is_integral_v<Component>;
  // A normalized unsigned byte of 51 becomes 51 / 255 = 0.2; without the flag it stays 51. Floats
  // ignore the flag.
  const float full = scaled ? static_cast<float>(std::numeric_limits<Component>::max()) : 1;
  for (size_t index = 0; index * width < numbers.size(); ++index) {
    for (int part = 0; part < width; ++part) {
      const auto value = ValueAt<Component>(element + index * stride + part * sizeof(Component));
      numbers[index * width + part] = static_cast<float>(value) / full;
    }
  }
}

struct ComponentKind {
  int type;
  size_t size;
  decltype(&Unpack<float>) unpack;
};

// The component types that are accepted. Signed bytes and shorts are not among them, so `Numbers`
// refuses them.
constexpr std::array<ComponentKind, 4> kComponentKinds{{
    {TINYGLTF_COMPONENT_TYPE_FLOAT, sizeof(float), Unpack<float>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, sizeof(std::uint8_t), Unpack<std::uint8_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, sizeof(std::uint16_t), Unpack<std::uint16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, sizeof(std::uint32_t), Unpack<std::uint32_t>},
}};

}  // namespace

GltfFile::GltfFile(std::string file, const Bytes& bytes) : mFile(std::move(file)) {
  CheckContainer(bytes);
  tinygltf::TinyGLTF parser;
  ForbidOutsideData(parser);
  // Keeps the extras as JSON text, which the importer reads for materials and clips.
  parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
  std::string problem;
  std::string warning;
  bool parsed = false;
  try {
    parsed = parser.LoadBinaryFromMemory(&mTables, &problem, &warning, bytes.data(), bytes.size());
  } catch (const std::exception& error) {
    problem = error.what();
  }
  // A message from the parser counts as a failure even when it reports success.
  Require(parsed && problem.empty(), "is no sound glTF file: " + Replaced(problem, "\n", " "));
}

void GltfFile::Require(bool sound, std::string_view problem) const {
  if (!sound) throw ContentError(fmt::format("{}: {}", mFile, problem));
}

void GltfFile::CheckContainer(const Bytes& bytes) const {
  constexpr std::string_view kProblem = "is cut short or damaged";
  // The size is compared first, so that the four bytes of the length are there to read.
  Require(bytes.size() > kFirstChunkAt && ValueAt<std::uint32_t>(&bytes[kLengthAt]) == bytes.size(), kProblem);
  for (size_t chunk = kFirstChunkAt; chunk < bytes.size();) {
    Require(bytes.size() - chunk >= kChunkHeader, kProblem);
    const size_t length = ValueAt<std::uint32_t>(&bytes[chunk]);
    // Subtracting from the size cannot wrap, because the line before the length has made sure of a
    // whole header.
    Require(length % kWord == 0 && length <= bytes.size() - chunk - kChunkHeader, kProblem);
    if (chunk == kFirstChunkAt) {
      Require(Nesting(std::span(bytes).subspan(chunk + kChunkHeader, length)) <= kDeepestNesting, kProblem);
    }
    // Each pass moves on by at least a header, so even empty chunks bring the loop to its end.
    chunk += kChunkHeader + length;
  }
}

std::vector<float> GltfFile::Numbers(int accessor, int width) const {
  const tinygltf::Accessor& array = At(mTables.accessors, accessor);
  const auto* kind = std::ranges::find(kComponentKinds, array.componentType, &ComponentKind::type);
  Require(
      kind != kComponentKinds.end() && !array.sparse.isSparse && tinygltf::GetNumComponentsInType(array.type) == width,
      "has an array of the wrong kind");

  const tinygltf::BufferView& view = At(mTables.bufferViews, array.bufferView);
  const Bytes& data = At(mTables.buffers, view.buffer).data;
  const size_t elementSize = kind->size * width;
  // A view without a stride of its own has 0 here, which means that its elements are packed
  // without gaps.
  const size_t stride = std::max(view.byteStride, elementSize);
  constexpr std::string_view kOutside = "has an array that lies outside its data";
  // The order matters: each comparison makes sure that the subtractions after it cannot wrap.
  Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset, kOutside);
  Require(array.byteOffset <= view.byteLength && elementSize <= view.byteLength - array.byteOffset, kOutside);
  // With 48 bytes left, elements of 12 and a stride of 16, (48 - 12) / 16 = 2, so up to 3 elements
  // fit, the last in bytes 32 to 43. This also bounds the memory taken below.
  Require(array.count > 0 && array.count - 1 <= (view.byteLength - array.byteOffset - elementSize) / stride, kOutside);

  std::vector<float> numbers(array.count * width);
  kind->unpack(&data[view.byteOffset + array.byteOffset], stride, width, array.normalized, numbers);
  Require(std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }), "holds what is no number");
  return numbers;
}

}  // namespace glimmora
