#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "game/progress/items/PropsManager.h"

namespace engine {
class ListView;
struct ListCell;
}  // namespace engine

// The bag: every stack that the player owns and that is meant to be shown. A tap on one opens its details, from which
// it can be used.
class BagPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BagPanel>& type);

  void OnShow(const std::any& arg) override;
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemRender(const engine::ListCell& entry);

  engine::Ref<engine::ListView> listView;
  // Empty places under the first rows. They hold still, so they go once the bag has more than they can show.
  engine::Ref<engine::Node> emptySlots;
  PropsManager::Stacks listDatas;
};
