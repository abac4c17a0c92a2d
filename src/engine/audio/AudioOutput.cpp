/*
 * Opens the default sound device and lets SDL's audio thread pull samples from the world's shared
 * Mixer through Fill. If either step of starting fails, mDevice stays 0 and SetPaused does
 * nothing.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/core/World.h"

namespace glimmora {
namespace {

constexpr int kFramesPerBuffer = 1024;

// SDL gives the size in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
void Fill(void* mixer, Uint8* buffer, int size) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), size / sizeof(float)});
}

}  // namespace

AudioOutput::AudioOutput() : mStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::kChannels,
                             .samples = kFramesPerBuffer,
                             .callback = Fill,
                             .userdata = &Shared<Mixer>()};
  // The last 0 allows no change of format, so SDL converts where the card differs and Fill can
  // count on floats.
  if (mStarted) mDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (!mDevice) LogWarning("There is no sound: {}", SDL_GetError());
  // SDL opens a device paused.
  SetPaused(false);
}

AudioOutput::~AudioOutput() {
  // After this call Fill no longer runs.
  if (mDevice) SDL_CloseAudioDevice(mDevice);
  if (mStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetPaused(bool paused) const {
  if (mDevice) SDL_PauseAudioDevice(mDevice, paused);
}

}  // namespace glimmora
