/*
 * Starts voices in the world's Mixer and owns them through Playing records. The Mixer holds voices
 * only weakly, so dropping a record silences its sound. Whether something plays is told by
 * comparing the game's clock with an end time worked out at the start, not by asking the voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"

namespace glimmora {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// The sound card may lag behind the game's clock, so a one-shot is kept for this long after its end.
constexpr double kLingerSeconds = 1;

double Now() { return World::Current().Time(); }

struct Loudspeaker {
  Ref<AudioSource> source;
};

}  // namespace

void AudioSource::SetClip(std::shared_ptr<Sound> clip) {
  // The playing clip is thus always mClip, whose length SetLoop relies on. Setting the same clip
  // again lets it play on.
  if (clip != mClip) mPlayingClip.reset();
  mClip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  // The new setting is stored even when nothing plays. A clip that has run out is not brought back
  // by turning looping on.
  if (std::exchange(mLoop, loop) == loop || !mPlayingClip || Now() >= mPlayingClip->endTime) return;
  // When looping stops, the round under way is played out: a 4 s clip started at 10 is in its
  // third round at 19, so it ends at 10 + 3 * 4 = 22.
  const double rounds = std::floor((Now() - mClipStartTime) / mClip->Length()) + 1;
  mPlayingClip->endTime = loop ? kNever : mClipStartTime + rounds * mClip->Length();
  mPlayingClip->voice->SetLoop(loop);
}

void AudioSource::SetVolume(float volume) {
  mVolume = Clamp01(volume);
  if (mPlayingClip) mPlayingClip->voice->SetVolume(mVolume);
  for (const Playing& shot : mOneShots) shot.voice->SetVolume(mVolume * shot.volume);
}

void AudioSource::Play() {
  if (!mClip || !IsActiveAndEnabled()) return;
  mPlayingClip = Start(mClip, 1, mLoop);
  mClipStartTime = Now();
}

void AudioSource::PlayOneShot(const std::shared_ptr<Sound>& sound, float volume) {
  if (!sound || !IsActiveAndEnabled()) return;
  // Old one-shots are cleared away only when a new one starts, or by Stop.
  std::erase_if(mOneShots, [](const Playing& shot) { return Now() > shot.endTime + kLingerSeconds; });
  mOneShots.push_back(Start(sound, volume, false));
}

void AudioSource::Stop() {
  mPlayingClip.reset();
  mOneShots.clear();
}

bool AudioSource::IsPlaying() const {
  const auto goesOn = [](const Playing& playing) { return Now() < playing.endTime; };
  return (mPlayingClip && goesOn(*mPlayingClip)) || std::ranges::any_of(mOneShots, goesOn);
}

void AudioSource::Describe(Fields& fields) {
  fields.Add("clip", this, &AudioSource::SetClip);
  fields.Add("loop", this, &AudioSource::SetLoop);
  fields.Add("volume", this, &AudioSource::SetVolume);
  fields.Add("playOnWake", mPlayOnWake);
}

void AudioSource::OnEnable() {
  if (mPlayOnWake) Play();
}

// The record keeps the volume without mVolume in it, so that SetVolume can scale a one-shot anew.
AudioSource::Playing AudioSource::Start(const std::shared_ptr<Sound>& sound, float volume, bool loop) const {
  auto voice = std::make_shared<Voice>(sound, mVolume * volume, loop);
  Shared<Mixer>().Add(voice);
  return {std::move(voice), loop ? kNever : Now() + sound->Length(), volume};
}

void PlaySound(const std::shared_ptr<Sound>& sound, float volume) {
  auto& source = Shared<Loudspeaker>().source;
  if (!source) {
    source = SceneObject::Create("Loudspeaker")->AddComponent<AudioSource>();
    source->Object().KeepAcrossLevels();
  }
  source->PlayOneShot(sound, volume);
}

}  // namespace glimmora
