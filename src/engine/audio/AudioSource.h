#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

class Voice;

// Plays its clip, and any number of one-shots over that. It is silent while it is disabled or inactive.
// Fields: "clip", "loop", "volume" and "playOnWake", which is off by default and plays each time it is enabled.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<Sound>& Clip() const { return mClip; }
  // Another clip stops the one that plays.
  void SetClip(std::shared_ptr<Sound> clip);
  bool Loop() const { return mLoop; }
  void SetLoop(bool loop);
  float Volume() const { return mVolume; }
  // From 0 to 1. It applies to the one-shots too.
  void SetVolume(float volume);

  // Plays the clip from its beginning.
  void Play();
  // Null is ignored.
  void PlayOneShot(const std::shared_ptr<Sound>& sound, float volume = 1);
  // Stops the clip and the one-shots.
  void Stop();
  // Whether the clip or a one-shot plays. It goes by the game's clock, so it is the same with no sound card.
  bool IsPlaying() const;

  void Describe(Fields& fields) override;

 private:
  struct Playing {
    std::shared_ptr<Voice> voice;
    double endTime;
    float volume;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Playing Start(const std::shared_ptr<Sound>& sound, float volume, bool loop) const;

  std::shared_ptr<Sound> mClip;
  bool mLoop = false;
  float mVolume = 1;
  bool mPlayOnWake = false;

  std::optional<Playing> mPlayingClip;
  double mClipStartTime = 0;
  std::vector<Playing> mOneShots;
};

// Plays a sound that belongs to no object, such as a click.
void PlaySound(const std::shared_ptr<Sound>& sound, float volume = 1);

}  // namespace glimmora
