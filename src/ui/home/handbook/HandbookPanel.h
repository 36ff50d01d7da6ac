#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "ui/widgets/FrameCover.h"

namespace engine {
class Label;
class ListView;
struct ListCell;
}  // namespace engine
namespace Korvel {
struct CustomerConfig;
}

// The handbook's grid of every kind of guest with the total of their favour levels and its title. The handbook panel
// holds one, and any other panel may hold one too: it fills itself whenever it shows.
class HandbookComp : public UIBind {
 public:
  static void Describe(engine::Type<HandbookComp>& type);

  // Reads the guests and the total again and redraws the grid.
  void Fill();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCellRender(const engine::ListCell& entry) const;
  void Redraw();

  engine::Ref<engine::Label> totalLvText;
  engine::Ref<engine::Label> totalLvDescText;
  engine::Ref<engine::ListView> contentListView;
  engine::List<engine::Ptr<const Korvel::CustomerConfig>> listDatas;
};

// The guest handbook: every kind of guest, its favour, and the reward of its next favour level.
class HandbookPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<HandbookPanel>& type);

  void OnShow(const std::any&) override;

 private:
  engine::Ref<HandbookComp> handbook;
  FrameCover cover_;
};
