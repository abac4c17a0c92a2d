#pragma once

#include "engine/assets/AssetSource.h"

namespace glimmora {

// An Ogg Vorbis recording, mono or stereo. It stays compressed: the mixer decodes it as it plays.
class Sound final : public Asset {
 public:
  // Throws `ContentError`, naming `file`, for one that is cut off or damaged.
  Sound(const std::string& file, Bytes encoded);
  static std::shared_ptr<Sound> Load(AssetSource& source, const std::string& name);

  // In seconds.
  float Length() const { return mLength; }
  const Bytes& Encoded() const { return mEncoded; }

 private:
  Bytes mEncoded;
  float mLength = 0;
};

}  // namespace glimmora
