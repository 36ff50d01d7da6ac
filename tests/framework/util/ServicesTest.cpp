/*
 * Tests services reached as single shared instances: messages to listeners, timers, screen scaling
 * and settings. Listeners and timers write letters into a string, so one comparison shows who was
 * called, how often and in which order. The callbacks change the very lists that are being worked
 * through, which is where the order of calls matters most.
 */
#include "engine/core/Application.h"
#include "engine/services/Device.h"
#include "framework/util/MsgCenter.h"
#include "framework/util/ScreenManager.h"
#include "framework/util/Timer.h"
#include "framework/util/settings/SettingsUtils.h"
#include "support/EngineTest.h"

namespace {

using Center = Korvel::MsgCenter<int>;

class MsgCenterTest : public EngineTest {
 protected:
  // The listener writes into the fixture, so it must not be called after the test is gone. Each
  // test keeps the result in a variable, because removal needs the same listener again.
  Center::EventListenerDelegate Says(char letter) {
    return [this, letter] { heard += letter; };
  }
  std::string Send() {
    // Cleared before sending, so that after a pass ended by an exception the string still tells
    // who was reached.
    heard.clear();
    Center::Instance().SendMsg(1);
    return heard;
  }

  std::string heard;
};

TEST_F(MsgCenterTest, RemovesExactlyTheMarkedListenersWhateverHappensInThePass) {
  Center& center = Center::Instance();
  const auto a = Says('a'), b = Says('b'), c = Says('c'), d = Says('d'), late = Says('L');
  center.Add(1, d, 5);
  center.Add(1, b, 2);
  center.Add(1, a, 2);
  center.Add(1, c, 3);
  // Adding d again is ignored, and it stays last at 5. Lower numbers go first, and among equals
  // the newer one leads, so a comes before b.
  center.Add(1, d, 0);
  EXPECT_EQ(Send(), "abcd");

  center.Add(1, [&] {
    // Within the pass a and d fall silent at once. Adding b again cancels its removal and keeps
    // its old place before c, in spite of the 9, while the new listener waits for the next pass.
    for (const auto& listener : {d, a, b}) center.Remove(1, listener);
    center.Add(1, b, 9);
    center.Add(1, late, -1);
  });
  EXPECT_EQ(Send(), "bc");
  EXPECT_EQ(Send(), "Lbc");
}

TEST_F(MsgCenterTest, AFailingListenerEndsThePass) {
  Center::Instance().Add(1, [] { throw engine::Error("burnt"); });
  Center::Instance().Add(1, Says('a'), 1);
  EXPECT_THAT([&] { Send(); }, testing::ThrowsMessage<engine::Error>("Error dispatching event1: burnt "));
  EXPECT_EQ(heard, "");
}

using UtilServicesTest = EngineTest;

TEST_F(UtilServicesTest, TimersRepeatFailAndRemoveEachOther) {
  Korvel::Timer& timer = Korvel::Timer::Instance();
  std::string calls;
  int self = 0, victim = 0;
  timer.AddTimer(0.1f, [] { throw engine::Error("burnt"); });
  // The id is known only after the call returns, so the callback reads it by reference. It removes
  // itself and then the victim, which is due at the same moment and must not run any more.
  self = timer.AddTimer(0.1f, 0, [&] {
    calls += 's';
    timer.RemoveTimer(self);
    timer.RemoveTimer(victim);
  });
  victim = timer.AddTimer(0.1f, [&] { calls += 'v'; });
  timer.AddTimer(
      0.2f, 3, [&](const std::any& letter) { calls += std::any_cast<char>(letter); }, 'r');
  EXPECT_EQ(timer.AddTimer(1, nullptr), 0);

  RunFor(2);
  EXPECT_EQ(calls, "srrr");
  // The timer that throws leaves one fault and does not stop the others.
  EXPECT_EQ(TakeFaults().Count(), 1);
}

TEST_F(UtilServicesTest, ADenseScreenIsDrawnWithFewerPixelsWhileManaged) {
  engine::Device::Info() = {.screenWidth = 1440, .screenHeight = 3040, .xdpi = 652, .ydpi = 652};
  Korvel::ScreenManager& screen = Korvel::ScreenManager::Instance();
  // The screen is treated as 720 by 1520, half of each side, and these calls turn such lengths
  // back into real pixels.
  EXPECT_EQ(screen.RealX(360), 720);
  EXPECT_EQ(screen.RealHeight(1520), 3040);
  EXPECT_EQ(engine::Application::GetSettings().resolutionScale, 0.5f);
  screen.SetEnabled(false);
  EXPECT_EQ(engine::Application::GetSettings().resolutionScale, 1);
}

TEST_F(UtilServicesTest, SettingsNameTheServersAndTheDownloadFolder) {
  EXPECT_EQ(SettingsUtils::GetFrameworkGlobalSettings().PlayMode(), AssetPlayMode::Offline);

  // The settings were already read above, so a restart is needed before the new content can take
  // effect.
  Restart();
  AddContent("settings/GameGlobalSetting.xml", R"(
    <GameGlobalSetting><m_FrameworkGlobalSettings m_CurUseServerChannel="eu">
      <m_ResourcesArea m_ServerType="None" m_InnerResourceSourceUrl="http://host\res\"/>
      <m_ServerChannelInfos channelName="eu" curUseServerName="gone"/>
      <m_ServerChannelInfos channelName="eu" curUseServerName="two">
        <serverIpAndPorts serverName="one" ip="10.0.0.1" port="1"/>
        <serverIpAndPorts serverName="two" ip="10.0.0.2" port="2"/>
      </m_ServerChannelInfos>
    </m_FrameworkGlobalSettings></GameGlobalSetting>)");
  // The first "eu" entry names a server it does not have and is passed over for the second.
  // Channel names are compared with their case, so "EU" finds no port.
  EXPECT_EQ(SettingsUtils::GetServerIp(), "10.0.0.2");
  EXPECT_EQ(SettingsUtils::GetServerPort("EU"), 0);
  EXPECT_EQ(SettingsUtils::GetResDownLoadPath("a.bin"), "http://host/res/Default_0/Android/a.bin");
}

}  // namespace
