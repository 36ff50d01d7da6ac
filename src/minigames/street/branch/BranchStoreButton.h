#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/hud/BaseHudItem.h"

namespace engine {
class Camera;
class Label;
class Node;
}  // namespace engine

// The pending cash of the branch stores over the store on the board; a tap opens the earnings overview.
class BranchStoreRewardHud : public BaseHudItem {
 public:
  static void Describe(engine::Type<BranchStoreRewardHud>& type);

  void OnUpdate() override;
  // Follows the store under the board's camera.
  void SetCam(engine::Ref<engine::Camera> camera);
  void OnOpenPanel();

 private:
  engine::Ref<engine::Label> rewardText;
};

// A branch store's building on the board: shuttered while the store is closed, open for business with its earnings
// badge once it is open; a tap on it (tagged "BranchStoreBtn") opens its staff.
class BranchStoreButton : public engine::Component {
 public:
  static void Describe(engine::Type<BranchStoreButton>& type);

  void OnClickOpenBranchStore();
  // Shows the building as the store stands now.
  void Refresh();
  int BranchId() const { return branchId; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int branchId = 0;
  engine::Ref<engine::Node> openLook, closedLook;
  engine::Ref<BranchStoreRewardHud> _hud;
};
