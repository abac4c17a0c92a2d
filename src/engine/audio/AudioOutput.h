#pragma once

#include <cstdint>

namespace glimmora {

// Plays the world's mixer on the sound card for as long as it lives, which is not longer than the world does.
// With no sound card the game goes on in silence.
class AudioOutput {
 public:
  AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  void SetPaused(bool paused) const;

 private:
  bool mStarted = false;
  std::uint32_t mDevice = 0;
};

}  // namespace glimmora
