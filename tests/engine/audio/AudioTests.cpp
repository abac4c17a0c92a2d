#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

constexpr float kToneSeconds = 0.5f;

Bytes ToneBytes() { return ReadWholeFile(GLIMMORA_SOURCE_FOLDER "/tests/engine/audio/tone.ogg").value(); }

// The loudest sample of the next `seconds` of the mix.
float Loudest(float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * Mixer::kSampleRate) * Mixer::kChannels);
  Shared<Mixer>().Mix(samples);
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

struct Audio : WorldTest {
  Audio() {
    const Bytes tone = ToneBytes();
    AddFile("tone.ogg", TextOf(tone));
    source = Spawn<AudioSource>("speaker");
    source->SetClip(Resources().Load<Sound>("tone"));
  }

  Ref<AudioSource> source;
};

TEST_F(Audio, ADamagedRecordingIsNamedAndNeverPlayed) {
  const Bytes tone = ToneBytes();
  EXPECT_NEAR(Sound("tone.ogg", tone).Length(), kToneSeconds, 0.01f);
  const ByteView notOgg = BytesOf("OggS but no more");
  std::vector<Bytes> damaged{Bytes(), Bytes(notOgg.begin(), notOgg.end())};
  for (size_t length = 0; length < tone.size(); length += 97) damaged.emplace_back(tone.begin(), tone.begin() + length);
  Bytes flipped = tone;
  flipped[tone.size() / 2] ^= 0x5a;
  damaged.push_back(flipped);
  for (const Bytes& bytes : damaged) {
    try {
      const Sound sound("bad.ogg", bytes);
      ADD_FAILURE() << bytes.size() << " bytes were taken";
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), HasSubstr("bad.ogg"));
    }
  }
}

TEST_F(Audio, AClipPlaysOnceOrLoopsAndOneShotsGoOver) {
  source->Play();
  EXPECT_GT(Loudest(0.1f), 0.2f);
  EXPECT_TRUE(source->IsPlaying());
  Loudest(kToneSeconds);
  EXPECT_EQ(Loudest(0.1f), 0);
  RunSeconds(kToneSeconds + 0.05f);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  Loudest(kToneSeconds * 3);
  EXPECT_GT(Loudest(0.1f), 0.2f);
  RunSeconds(kToneSeconds * 3);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  Loudest(0.01f);
  EXPECT_EQ(Loudest(0.1f), 0);

  source->PlayOneShot(source->Clip(), 0.5f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_GT(Loudest(0.1f), 0.1f);
}

TEST_F(Audio, TheGlobalVolumeScalesEverythingAndDisablingSilences) {
  source->SetLoop(true);
  source->Play();
  Loudest(0.05f);
  const float full = Loudest(0.1f);
  SetGlobalVolume(0.5f);
  EXPECT_NEAR(Loudest(0.1f), full / 2, 0.02f);
  SetGlobalVolume(0);
  EXPECT_EQ(Loudest(0.1f), 0);
  SetGlobalVolume(1);
  source->SetEnabled(false);
  Loudest(0.01f);
  EXPECT_EQ(Loudest(0.1f), 0);
  EXPECT_FALSE(source->IsPlaying());
}

using AudioThreads = Audio;

// SDL's disk driver stands in for a sound card, pulling the mix on its own thread and writing it to a file.
TEST_F(AudioThreads, TheMixReachesSdlsOutput) {
  const TempFolder folder;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder / "mix.raw").c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  {
    const AudioOutput output;
    source->SetLoop(true);
    source->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  unsetenv("SDL_AUDIODRIVER");
  const Bytes written = ReadWholeFile(folder / "mix.raw").value_or(Bytes());
  std::vector<float> samples(written.size() / sizeof(float));
  std::memcpy(samples.data(), written.data(), samples.size() * sizeof(float));
  EXPECT_GT(samples.size(), Mixer::kSampleRate / 10);
  EXPECT_GT(std::ranges::max(samples), 0.2f);
}

// The sound card's thread mixes while the game starts, stops and destroys what plays.
TEST_F(AudioThreads, TheCardMixesWhileTheGameChangesWhatPlays) {
  std::atomic<bool> done = false;
  std::thread card([&mixer = Shared<Mixer>(), &done] {
    std::vector<float> buffer(1024);
    while (!done) mixer.Mix(buffer);
  });
  for (int round = 0; round < 200; ++round) {
    const auto speaker = Spawn<AudioSource>();
    speaker->SetClip(source->Clip());
    speaker->SetLoop(round % 2 == 0);
    speaker->Play();
    speaker->PlayOneShot(source->Clip());
    SetGlobalVolume(static_cast<float>(round % 3) / 2);
    if (round % 3 == 0) speaker->Stop();
    RunFrames();
    Destroy(speaker->Object());
  }
  RunFrames();
  done = true;
  card.join();
}

}  // namespace
}  // namespace glimmora
