/*
 * Plays one sound into the mixer's buffer, changing its rate by drawing a straight line between
 * neighbouring frames. The reader exists from the first AddTo until the sound ends.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/Mixer.h"

namespace glimmora {
namespace {

// A change of volume takes up to 5 ms, since a jump would click.
constexpr float kVolumeStep = 200.f / Mixer::kSampleRate;

}  // namespace

void Voice::AddTo(std::span<float> samples) {
  if (mEnded) return;
  if (!mReader) mReader.emplace(mSound->Encoded());
  const float speed = static_cast<float>(mReader->SampleRate()) / Mixer::kSampleRate;
  const float volume = mVolume;
  for (size_t i = 0; i + 1 < samples.size() && !mEnded; i += Mixer::kChannels) {
    // Starting at 2, mBetween makes the first pass read two frames, filling both ends. A 22050 Hz
    // recording then moves on by 0.5 a sample.
    for (; mBetween >= 1; --mBetween) Step();
    mHeardVolume += glm::clamp(volume - mHeardVolume, -kVolumeStep, kVolumeStep);
    const Vec2 frame = Lerp(mFrom, mTo, mBetween) * mHeardVolume;
    samples[i] += frame.x;
    samples[i + 1] += frame.y;
    mBetween += speed;
  }
  if (mEnded) mReader.reset();
}

void Voice::Step() {
  auto next = mReader->Next();
  if (!next && mLoop) {
    mReader->Rewind();
    // If there is still nothing after rewinding, the voice ends.
    next = mReader->Next();
  }
  mEnded = !next;
  mFrom = mTo;
  mTo = next.value_or(Vec2(0));
}

}  // namespace glimmora
