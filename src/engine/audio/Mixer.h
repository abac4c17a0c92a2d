#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace glimmora {

class Voice;

// Adds up what plays. The world has one. The sound card pulls from it on its own thread, and a test may do so instead.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  // The voice plays until it ends or its holder lets go of it.
  void Add(const std::shared_ptr<Voice>& voice);
  // Writes the next samples, left and right in turn, from -1 to 1.
  void Mix(std::span<float> samples);

  float Volume() const { return mVolume; }
  void SetVolume(float volume) { mVolume = volume; }

 private:
  std::vector<std::shared_ptr<Voice>> LiveVoices();

  std::atomic<float> mVolume = 1;
  std::mutex mMutex;
  std::vector<std::weak_ptr<Voice>> mVoices;
};

// The volume of everything, from 0 to 1.
float GlobalVolume();
void SetGlobalVolume(float volume);

}  // namespace glimmora
