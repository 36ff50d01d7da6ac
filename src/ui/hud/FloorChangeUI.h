#pragma once

#include "engine/scene/Node.h"
#include "framework/ui/panels/UIBind.h"

enum class RestaurantRegion : int;

// The home screen's floor switch. It tells which floor is in view and, once there are two, opens into a list of them.
class FloorChangeUI : public engine::Component {
 public:
  static void Describe(engine::Type<FloorChangeUI>& type);

  // Marks the floor of the region in view.
  void OnUpdate(RestaurantRegion region);
  void OnClickShow();
  void OnClickHide() { SetListOpen(false); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetListOpen(bool open);
  void OnFuncOpen(int featureId);
  void ShowLocked(bool locked);

  engine::Ref<engine::Node> showObj;  // the open list
  engine::Ref<engine::Node> hideObj;  // the closed control
  engine::Ref<engine::Node> firstFloorArrow;
  engine::Ref<engine::Node> lockMark;  // shown while upstairs is locked
  engine::Ref<engine::Label> floorText;
  engine::List<engine::Ref<engine::Node>> floorTextList;  // for each floor its plain label, then its marked one
};
