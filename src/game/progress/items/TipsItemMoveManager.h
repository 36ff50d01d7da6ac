#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "framework/core/singletons/Singleton.h"

namespace engine {
class Node;
}

// Releases floating "+5" item labels one at a time, so that a burst of gains can be read.
class TipsItemMoveManager : public Korvel::Singleton<TipsItemMoveManager> {
 public:
  // Queues a label at a world position. All labels are made under the parent that was given last.
  void AddItem(int id, int val, engine::Vec3 position, engine::Ref<engine::Node> parent);
  void Update(float dt);
  // Releases the first label now.
  void AddMoveItem();

 private:
  struct Tip {
    int itemId;
    int amount;
    engine::Vec3 position;
  };

  std::deque<Tip> rewardList;
  engine::Ref<engine::Node> tran;
  float showTime = 0;  // seconds until the next label
};
