#pragma once

#include <tiny_gltf.h>

#include "engine/assets/AssetSource.h"
#include "engine/core/Math.h"

namespace glimmora {

// How many floats make one vector or matrix.
template <class T>
constexpr int FloatsIn() {
  if constexpr (std::is_same_v<T, float>) {
    return 1;
  } else {
    return static_cast<int>(sizeof(T) / sizeof(float));
  }
}

// A parsed binary glTF file, none of whose numbers is trusted: every way in checks them, and throws a `ContentError`
// that names the file.
class GltfFile {
 public:
  GltfFile(std::string file, const Bytes& bytes);

  const std::string& Name() const { return mFile; }
  const tinygltf::Model& Tables() const { return mTables; }

  void Require(bool sound, std::string_view problem) const;

  template <class T>
  const T& At(const std::vector<T>& table, int index) const {
    Require(index >= 0 && index < std::ssize(table), "refers to something that it does not hold");
    return table[index];
  }

  // The elements of an accessor, as floats or vectors or matrices of them. All are finite.
  template <class T>
  std::vector<T> Read(int accessor) const {
    constexpr int kWidth = FloatsIn<T>();
    const std::vector<float> numbers = Numbers(accessor, kWidth);
    std::vector<T> elements(numbers.size() / kWidth);
    std::memcpy(static_cast<void*>(elements.data()), numbers.data(), numbers.size() * sizeof(float));
    return elements;
  }

 private:
  void CheckContainer(const Bytes& bytes) const;
  std::vector<float> Numbers(int accessor, int width) const;

  std::string mFile;
  tinygltf::Model mTables;
};

}  // namespace glimmora
