/*
 * Checks the click sound of a tapped button, and that switched-off music stays silent through a
 * restart until it is enabled again.
 */
#include "framework/audio/AudioManager.h"
#include "support/GameTest.h"

namespace {

using SoundTest = GameTest;

TEST_F(SoundTest, ButtonsClickAndMusicThatIsSwitchedOffStaysOffUntilItIsResumed) {
  const auto music = [] { return game::audio()->Music(); };
  RunFor(1);
  EXPECT_TRUE(music()->IsPlayingName("BGM_Home"));
  Tap("HomePanel/store");
  EXPECT_TRUE(game::audio()->UI()->IsPlayingName("s_click_normal"));

  music()->SetEnable(false);
  music()->SetVolume(0, /*isSave=*/true);
  // Only state that outlives the restart can satisfy the next three checks.
  Restart();
  EXPECT_FALSE(music()->Enable());
  EXPECT_EQ(music()->Volume(), 0);
  EXPECT_FALSE(music()->IsPlayingName("BGM_Home"));
  music()->SetEnable(true);
  RunFor(1);
  EXPECT_TRUE(music()->IsPlayingName("BGM_Home"));
}

}  // namespace
