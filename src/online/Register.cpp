/*
 * Makes the component types of the online part known to the engine, each under a text name.
 * RegisterOnline only ties classes to names and creates none of them.
 */
#include "engine/core/Type.h"
#include "online/GameTime.h"
#include "online/ads/ADMgr.h"
#include "online/ads/HouseAds.h"
#include "online/ads/MediationAdManager.h"
#include "online/analytics/Analytics.h"
#include "online/launcher/GameRestart.h"
#include "online/launcher/LauncherTasks.h"
#include "online/launcher/LoadingPanel.h"
#include "online/login/LoginFlow.h"
#include "online/net/Net.h"
#include "online/platform/PlatformBridges.h"

// The name is a string of its own, so renaming a class leaves it as it was, and whatever looks a
// type up by name depends on its spelling.
void RegisterOnline() {
  engine::Register<GameTime>("GameTime");
  engine::Register<Net>("Net");
  engine::Register<Analytics>("Analytics");
  engine::Register<AD>("AD");
  engine::Register<ADMgr>("ADMgr");
  // Only the screen is a component. HouseAds, the provider that opens it, is made by
  // AdSdk::Current instead.
  engine::Register<HouseAdScreen>("HouseAdScreen");
  // A class inside a namespace carries that in its name, with dots in place of the colons.
  engine::Register<Korvel::MediationAdManager>("Korvel.MediationAdManager");
  engine::Register<Comment>("Comment");
  engine::Register<GoogleSDK>("GoogleSDK");
  engine::Register<Core::FlowNone>("Core.FlowNone");
  engine::Register<Core::LoginWorkFlow::LoginFlow>("Core.LoginWorkFlow.LoginFlow");
  engine::Register<Launcher>("Launcher");
  engine::Register<LastingServices>("LastingServices");
  engine::Register<GameLogicStart>("GameLogicStart");
  engine::Register<LoadingPanel>("LoadingPanel");
  engine::Register<RestartGameController>("RestartGameController");
  engine::Register<UnloadMain>("UnloadMain");
  engine::Register<RegisterSDK>("RegisterSDK");
  engine::Register<DataCheck>("DataCheck");
  engine::Register<VersionCheck>("VersionCheck");
  engine::Register<TimeCheck>("TimeCheck");
  engine::Register<RemoteCfgCheck>("RemoteCfgCheck");
  engine::Register<LauncherGame>("LauncherGame");
}
