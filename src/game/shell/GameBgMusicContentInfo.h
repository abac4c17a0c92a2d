#pragma once

#include <string>

namespace glimmora {

// A tune: the resource name of its clip and the volume at which it plays.
class GameBgMusicContentInfo {
 public:
  static constexpr float kDefaultVolume = 0.7f;

  explicit GameBgMusicContentInfo(std::string name, float volume = kDefaultVolume)
      : mBgMusicName(std::move(name)), mBgMusicVolum(volume) {}

  const std::string& BgMusicName() const { return mBgMusicName; }
  float BgMusicVolum() const { return mBgMusicVolum; }

 private:
  std::string mBgMusicName;
  float mBgMusicVolum;
};

}  // namespace glimmora
