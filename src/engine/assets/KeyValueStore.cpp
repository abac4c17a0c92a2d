/*
 * Keeps numbers and texts in two maps and stores them as one JSON object. Setters and deletions
 * only touch memory and raise mChanged; Flush writes the whole file and lowers the flag if that
 * worked. A key is in one map at most, because both setters delete it from both maps first.
 * Nothing here flushes by itself, so unflushed changes end with the object.
 */
#include "engine/assets/KeyValueStore.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/Field.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace glimmora {
namespace {

std::string StorePath() {
  const std::string& folder = CurrentDevice().Facts().stateFolder;
  return folder.empty() ? "" : folder + "/store.json";
}

// A flush that was cut off leaves its temporary file beside the store.
void RemoveUnfinishedWrites(const std::string& path) {
  if (path.empty()) return;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
    const std::string name = entry.path().filename();
    // Matches the names that WriteThrough makes, such as "store.json.1234.tmp". The dot after the
    // file name spares files whose names merely begin alike.
    if (name.starts_with(FileNameOf(path) + ".") && name.ends_with(".tmp")) RemoveFile(entry.path());
  }
}

// Sets a damaged file aside as PATH.unreadable, moving older copies on to .unreadable.1 and on, the oldest dropped.
void SetAside(const std::string& path) {
  constexpr int kCopiesKept = 3;
  const auto copy = [&](int age) { return path + ".unreadable" + (age == 0 ? "" : "." + std::to_string(age)); };
  std::error_code error;
  std::filesystem::remove(copy(kCopiesKept - 1), error);
  // Goes from old to new so that each rename lands on a free name: .unreadable.2 is removed, .1
  // becomes .2, then .unreadable becomes .1. Copies that do not exist are no problem, as only the
  // error of the last rename is looked at.
  for (int age = kCopiesKept - 2; age >= 0; --age) std::filesystem::rename(copy(age), copy(age + 1), error);
  std::filesystem::rename(path, copy(0), error);
  if (error) LogWarning("{} cannot be set aside: {}", path, error.message());
}

struct SharedStore {
  KeyValueStore store{StorePath()};
};

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : mPath(std::move(path)) {
  RemoveUnfinishedWrites(mPath);
  if (!FileExists(mPath)) return;
  try {
    Read();
  } catch (const ContentError& error) {
    LogWarning("{}; it is set aside.", error.what());
    // Read may have filled part of the maps before it threw. This also marks the store as changed,
    // so the next Flush writes a new file.
    DeleteAll();
    SetAside(mPath);
  }
}

void KeyValueStore::Read() {
  // A failed read becomes an empty text, which is no JSON, so it throws and takes the same way as
  // a damaged file.
  const Document document(mPath, TextOf(ReadWholeFile(mPath).value_or(Bytes())));
  for (const auto& [key, value] : document.Root().Members()) {
    if (value.IsText()) {
      mTexts[key] = value.As<std::string>();
    } else {
      // A value that is neither text nor a fitting number throws, which gives up the whole file
      // and not just this key.
      mNumbers[key] = value.As<int>();
    }
  }
}

int KeyValueStore::GetInt(const std::string& key, int fallback) const {
  return mNumbers.contains(key) ? mNumbers.at(key) : fallback;
}

std::string KeyValueStore::GetText(const std::string& key, const std::string& fallback) const {
  return mTexts.contains(key) ? mTexts.at(key) : fallback;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
  // Setting the same number again leaves mChanged alone and so causes no disk write.
  if (mNumbers.contains(key) && mNumbers[key] == value) return;
  Delete(key);
  mNumbers[key] = value;
}

void KeyValueStore::SetText(const std::string& key, std::string value) {
  Delete(key);
  mTexts[key] = std::move(value);
}

void KeyValueStore::Delete(const std::string& key) {
  mNumbers.erase(key);
  mTexts.erase(key);
  mChanged = true;
}

void KeyValueStore::DeleteAll() {
  mNumbers.clear();
  mTexts.clear();
  mChanged = true;
}

void KeyValueStore::Flush() {
  if (!mChanged || mPath.empty()) return;
  nlohmann::json values(mNumbers);
  values.update(nlohmann::json(mTexts));
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
  const std::string text = values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // After a failed write the flag stays up, so the next Flush tries again.
  mChanged = !WriteWholeFile(mPath, BytesOf(text));
}

KeyValueStore& Store() { return Shared<SharedStore>().store; }

}  // namespace glimmora
