#pragma once

#include <atomic>
#include <span>

#include "engine/audio/Sound.h"
#include "engine/audio/VorbisReader.h"

namespace glimmora {

// One playing of a sound. The game sets its volume and looping; all decoding happens on the thread that mixes.
class Voice {
 public:
  Voice(std::shared_ptr<const Sound> sound, float volume, bool loop)
      : mSound(std::move(sound)), mVolume(volume), mLoop(loop), mHeardVolume(volume) {}

  void SetVolume(float volume) { mVolume = volume; }
  void SetLoop(bool loop) { mLoop = loop; }

  // Adds what comes next to the mixer's samples.
  void AddTo(std::span<float> samples);

 private:
  void Step();

  std::shared_ptr<const Sound> mSound;
  std::atomic<float> mVolume;
  std::atomic<bool> mLoop;

  std::optional<VorbisReader> mReader;
  float mHeardVolume;
  bool mEnded = false;
  // The mixer's position lies between two frames of the recording, which may have another rate.
  Vec2 mFrom{0};
  Vec2 mTo{0};
  float mBetween = 2;
};

}  // namespace glimmora
