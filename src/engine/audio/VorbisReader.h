#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/core/Math.h"

struct stb_vorbis;

namespace glimmora {

// Decodes a recording one frame, a left and a right sample, at a time. The bytes must outlive it.
class VorbisReader {
 public:
  explicit VorbisReader(const Bytes& encoded);
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;
  ~VorbisReader();

  // Whether the bytes are mono or stereo Vorbis. Nothing else may be asked when they are not.
  bool IsOpen() const { return mChannels == 1 || mChannels == 2; }
  int SampleRate() const { return mSampleRate; }
  int FrameCount();

  // Nothing at the end.
  std::optional<Vec2> Next();
  void Rewind();

 private:
  stb_vorbis* mDecoder = nullptr;
  int mChannels = 0;
  int mSampleRate = 0;
  // The decoder's latest block, a list of samples for each channel.
  float** mBlock = nullptr;
  int mBlockSize = 0;
  int mNextInBlock = 0;
};

}  // namespace glimmora
