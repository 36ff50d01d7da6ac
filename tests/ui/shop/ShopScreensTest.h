#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"

// What the tests of the shop's screens share: counts of items, and looks at and taps on the screen.
class ShopScreensTest : public GameTest {
 protected:
  using ItemId = PropsManager::ItemId;

  static int Count(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
  static void Set(int itemId, int count) { PropsManager::Instance().AddProps(itemId, count - Count(itemId)); }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static std::string Text(const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Label>()->Text();
  }
  // Waits for the reward pop-up of a claim and puts it away.
  void CloseRewards() {
    Await("GetEverythingPanel");
    RunFor(0.5f);
    Korvel::UIManager::Instance().Hide("GetEverythingPanel");
    RunFor(0.5f);
  }
};
