#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace glimmora {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be used as it is. The text names the file.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something loaded by name and shared by counting. Each kind has
//   static std::shared_ptr<Kind> Load(AssetSource& source, const std::string& name);
// which answers null when the source has no such file and throws `ContentError` when the file is unsound.
class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  // The name under which it was loaded.
  const std::string& Name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }

 private:
  std::string mName;
};

// A place with files, such as the resources or a bundle, and the assets that have been loaded from it.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
 public:
  // Names that this source lacks are looked up in `fallback`.
  explicit AssetSource(std::shared_ptr<AssetSource> fallback = nullptr) : mFallback(std::move(fallback)) {}
  virtual ~AssetSource() = default;

  // Nothing when there is no such file. Throws `ContentError` when there is one that cannot be read.
  virtual std::optional<Bytes> ReadFile(const std::string& path) = 0;

  // An asset that may be absent. An unsound one is logged as an error and counts as absent.
  template <class T>
  std::shared_ptr<T> Find(const std::string& name) {
    const Loader load = [](AssetSource& source, const std::string& wanted) -> std::shared_ptr<Asset> {
      return T::Load(source, wanted);
    };
    return std::static_pointer_cast<T>(Find(typeid(T), name, load));
  }

  // An asset that the game needs. Its absence is logged as a fault, and the answer is null.
  template <class T>
  std::shared_ptr<T> Load(const std::string& name) {
    auto asset = Find<T>(name);
    if (!asset) ReportMissing(typeid(T), name);
    return asset;
  }

  // Lets the asset go as soon as its last user does.
  void Unload(const Asset* asset);
  // Lets go of every asset that nothing else references.
  void UnloadUnused();

 private:
  using Loader = std::shared_ptr<Asset> (*)(AssetSource&, const std::string&);

  struct Loaded {
    std::shared_ptr<Asset> held;
    std::weak_ptr<Asset> known;
  };

  std::shared_ptr<Asset> Find(std::type_index kind, const std::string& name, Loader load);
  static void ReportMissing(const std::type_info& kind, const std::string& name);

  std::shared_ptr<AssetSource> mFallback;
  std::map<std::pair<std::type_index, std::string>, Loaded> mLoaded;
};

}  // namespace glimmora
