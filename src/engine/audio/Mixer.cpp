/*
 * Sums the living voices into the caller's buffer, then applies the global volume and a soft
 * limit. The mutex guards the list of voices, which the game adds to while the sound thread mixes.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Voice.h"
#include "engine/core/World.h"

namespace glimmora {
namespace {

constexpr float kKnee = 0.8f;

// Leaves a sample below the knee as it is, and bends a louder one toward 1 instead of cutting it off.
float Limited(float sample) {
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  // A sample of 1 exceeds the knee by 0.2 and becomes 0.8 + 0.2 * tanh(1), about 0.95.
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Add(const std::shared_ptr<Voice>& voice) {
  const std::scoped_lock lock(mMutex);
  std::erase_if(mVoices, [](const auto& known) { return known.expired(); });
  mVoices.push_back(voice);
}

void Mixer::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.f);
  // The returned list owns its voices until the loop ends, so none is destroyed while it plays.
  // The lock is already released, so Add need not wait for decoding.
  for (const auto& voice : LiveVoices()) voice->AddTo(samples);
  const float volume = mVolume;
  for (float& sample : samples) sample = Limited(sample * volume);
}

std::vector<std::shared_ptr<Voice>> Mixer::LiveVoices() {
  const std::scoped_lock lock(mMutex);
  std::vector<std::shared_ptr<Voice>> voices;
  for (const auto& known : mVoices) {
    if (auto voice = known.lock()) voices.push_back(std::move(voice));
  }
  return voices;
}

float GlobalVolume() { return Shared<Mixer>().Volume(); }

void SetGlobalVolume(float volume) { Shared<Mixer>().SetVolume(std::clamp(volume, 0.f, 1.f)); }

}  // namespace glimmora
