#pragma once

#include <map>
#include <string>

namespace glimmora {

// Small values that outlive a run. Changes reach the disk at `Flush`, all of them or none.
class KeyValueStore {
 public:
  // A file that cannot be understood is set aside, and the store starts empty. With no path it lives in memory only.
  explicit KeyValueStore(std::string path);

  bool HasKey(const std::string& key) const { return mNumbers.contains(key) || mTexts.contains(key); }
  // The fallback also stands in for a value of the other kind.
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetText(const std::string& key, const std::string& fallback = {}) const;
  void SetInt(const std::string& key, int value);
  void SetText(const std::string& key, std::string value);
  void Delete(const std::string& key);
  void DeleteAll();

  void Flush();

 private:
  void Read();

  std::string mPath;
  std::map<std::string, int> mNumbers;
  std::map<std::string, std::string> mTexts;
  bool mChanged = false;
};

// The game's store, in the device's state folder.
KeyValueStore& Store();

}  // namespace glimmora
