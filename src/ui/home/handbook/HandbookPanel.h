#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Label;
class ListView;
struct ListCell;
}  // namespace engine
namespace Korvel {
struct CustomerConfig;
}

// The grid of every kind of guest with the total of their favour levels and its title, as the handbook panel and as
// a part that another panel can hold.
class HandbookList {
 public:
  void Fill(engine::ListView& grid, engine::Ref<engine::Label> totalLvText, engine::Ref<engine::Label> totalLvDescText);
  void OnCellRender(const engine::ListCell& entry) const;

 private:
  engine::List<engine::Ptr<const Korvel::CustomerConfig>> listDatas;
};

// The guest handbook: every kind of guest, its favour, and the reward of its next favour level.
class HandbookPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<HandbookPanel>& type);

  void OnShow(const std::any&) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCellRender(const engine::ListCell& entry) { list.OnCellRender(entry); }
  void Redraw();

  engine::Ref<engine::Label> totalLvText;
  engine::Ref<engine::Label> totalLvDescText;
  engine::Ref<engine::ListView> contentListView;
  HandbookList list;
};

// The handbook's grid inside another panel; it fills itself whenever it shows.
class HandbookComp : public UIBind {
 public:
  static void Describe(engine::Type<HandbookComp>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCellRender(const engine::ListCell& entry) { list.OnCellRender(entry); }
  void Redraw();

  engine::Ref<engine::Label> totalLvText;
  engine::Ref<engine::Label> totalLvDescText;
  engine::Ref<engine::ListView> contentListView;
  HandbookList list;
};
