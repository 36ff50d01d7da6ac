/*
 * Plays clips with and without an audio device and checks their timing, their volume and the
 * errors for damaged files. The driver is chosen through an environment variable, which must be
 * set before the device is opened.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/core/Content.h"
#include "engine/core/PerRun.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ClipsEndOnTimeWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "absent", true);
  EXPECT_FALSE(Audio::OpenDevice());
  const Ref<AudioSource> source = Spawn("<AudioSource/>")->GetComponent<AudioSource>();
  source->SetClip(AudioClip::Find("s_coin"));
  // The times below rest on this length: 0.4 s played and 0.15 s after the pause make 0.55 s, just
  // past the end.
  ASSERT_NEAR(source->Clip().Length(), 0.5, 1e-3);

  source->Play();
  RunFor(0.4);
  source->Pause();
  RunFor(1);
  EXPECT_NEAR(source->Position(), 0.4, 0.02);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.15);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  source->loop = true;
  // Long enough to pass the end of the clip twice.
  RunFor(1.2);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, EverySoundPlaysOnADevice) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  ASSERT_TRUE(Audio::OpenDevice());
  for (const auto& file : Content::Files("audio")) {
    const Speaker::Voice voice = PerRun<Speaker>().Start(AudioClip::Find(file.stem().string()), false, 1);
    EXPECT_NE(voice, Speaker::kNoVoice) << file;
    PerRun<Speaker>().Stop(voice);
  }
}

TEST_F(AudioTest, GroupsAndTheMasterVolumeMultiply) {
  Audio::SetMasterVolume(0.5f);
  // This many decibels halve the amplitude, so with the master at 0.5 the gain is 0.25.
  Audio::SetGroupVolume("Music", -6.0206f);
  Audio::SetGroupVolume("Voice", -200);
  EXPECT_NEAR(Audio::Gain("Music"), 0.25, 1e-4);
  // The formula alone would give a tiny positive number, so the exact zero shows that such a
  // volume counts as silence.
  EXPECT_EQ(Audio::Gain("Voice"), 0);
  EXPECT_EQ(Audio::Gain("Sound"), 0.5);
}

TEST_F(AudioTest, AMalformedSoundIsNamed) {
  const std::string whole = Content::Read(*Content::Find("audio", "s_coin"));
  for (const size_t kept : {size_t{0}, size_t{27}, size_t{40}, whole.size() - 1}) {
    // The length is part of the name, so each cut is a new clip and the error can be matched to
    // it.
    const std::string name = "cut_" + std::to_string(kept);
    AddContent("audio/" + name + ".ogg", whole.substr(0, kept));
    EXPECT_THAT([&] { AudioClip::Find(name); }, testing::ThrowsMessage<Error>(testing::HasSubstr(name + ".ogg")));
  }
  EXPECT_FALSE(AudioClip::Find("silence"));
}

}  // namespace
}  // namespace engine
