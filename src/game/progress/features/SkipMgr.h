#pragma once

#include "framework/core/singletons/ComponentSingleton.h"

// Where a "go" button can lead.
enum class SkipEnumId {
  MainScreen = 1,
  Supermarket,
  Checkpoint,
  Street,
  Praise,
  Shop,
  CustomerCodex,
  Task,
  Research,
  Commission,
  Breaking,
  Recruit,
  SignIn,
  NewbieGift,
  Vip,
  GourmetTicketShop,
  Staff,
};

// Takes the player to the screen of a feature, or tells them why it is still locked.
class SkipMgr : public Korvel::ComponentManagerBase<SkipMgr> {
 public:
  // False when nothing opened.
  bool OpenPanel(SkipEnumId id);
  // Clears the screen and looks at the checkpoint table, if there is one.
  void OnOpenCheckPanel();
  // False when there is no such table.
  static bool LookAtCheckpoint();
};
