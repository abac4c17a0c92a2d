/*
 * Wraps stb_vorbis, which decodes a block at a time, and hands out single frames from the block. A
 * new block is fetched when the last one is used up.
 */
#include "engine/audio/VorbisReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace glimmora {

VorbisReader::VorbisReader(const Bytes& encoded) {
  int error = 0;
  mDecoder = stb_vorbis_open_memory(encoded.data(), static_cast<int>(encoded.size()), &error, nullptr);
  // The channel count stays 0, so IsOpen answers false.
  if (!mDecoder) return;
  const stb_vorbis_info info = stb_vorbis_get_info(mDecoder);
  mChannels = info.channels;
  mSampleRate = static_cast<int>(info.sample_rate);
}

VorbisReader::~VorbisReader() { stb_vorbis_close(mDecoder); }

int VorbisReader::FrameCount() { return static_cast<int>(stb_vorbis_stream_length_in_samples(mDecoder)); }

std::optional<Vec2> VorbisReader::Next() {
  // Both are 0 at the start and after Rewind, which makes the next call decode.
  if (mNextInBlock == mBlockSize) {
    mBlockSize = stb_vorbis_get_frame_float(mDecoder, nullptr, &mBlock);
    mNextInBlock = 0;
    if (mBlockSize == 0) return std::nullopt;
  }
  const int index = mNextInBlock++;
  // For mono both indices are 0, so each side gets the same sample.
  return Vec2(mBlock[0][index], mBlock[mChannels - 1][index]);
}

void VorbisReader::Rewind() {
  stb_vorbis_seek_start(mDecoder);
  mBlockSize = mNextInBlock = 0;
}

}  // namespace glimmora
