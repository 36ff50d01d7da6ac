#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

namespace Korvel {
struct CellLevelConfig;
}  // namespace Korvel
namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
class Node;
class Slider;
}  // namespace engine
class PriceTag;
class PropItemUI;

// One investment cell at its current level: name, level, price, what the level does, and whether the street level
// lets it rise further. The panel's list shows one per cell; the panel's detail card shows the chosen one and owns the
// button that pays for the next level.
class InvestCell : public engine::Component {
 public:
  using Row = engine::Ptr<const Korvel::CellLevelConfig>;

  static void Describe(engine::Type<InvestCell>& type);

  void UpdateData(Row cfg, int index, bool selected);
  // The list entry's button: tells the panel which cell the player picked.
  void OnSelect();
  // The detail card's button: pays the price in gold and raises the cell one level; nothing at the cap.
  void OnLevel();
  bool IsMax() const { return _isMax; }
  Row Cfg() const { return _cfg; }

 private:
  engine::Ref<engine::Label> gridNameText, desText, levelText, costNumText;
  // What the level that the price buys will give, so that a level that gives nothing yet still says what is bought.
  engine::Ref<engine::Label> nextText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Node> maxGroup, noMaxGroup, selectImg;
  engine::Ref<PriceTag> price;  // greys the price while the gold is short
  bool _isMax = false;
  Row _cfg;
  int _index = 0;
};

// One street attribute that the current street level brings with a cell, as a line of text.
class InvestAttrCell : public engine::Component {
 public:
  static void Describe(engine::Type<InvestAttrCell>& type);

  void UpdateData(const Korvel::CellLevelConfig& cfg);
  // The value that the line shows for this cell at the current street level.
  static float ShownValue(const Korvel::CellLevelConfig& cfg);

 private:
  engine::Ref<engine::Label> desText;
};

// The street level: how far the investments are towards the next one, the attributes it brings, and the button that
// raises it once every cell has reached what the level asks.
class StreetLevelCell : public engine::Component {
 public:
  static void Describe(engine::Type<StreetLevelCell>& type);

  void UpdateData();
  // The level-up button.
  void OnStreetUpLevel();
  // The slider's percentage: how many of the asked investment levels are done.
  static int Progress(int curMaxLevel, int curStreetLevel);

 protected:
  void Awake() override;

 private:
  void FillAttr(const engine::ListCell& cell);

  engine::Ref<engine::Label> levelText, sliderText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::ListView> listView;
  engine::Ref<engine::Node> showLvBtn, noShowLvBtn;
  engine::List<InvestCell::Row> _listDatas;
};

// The street's investments: every cell with its level and price, the chosen one in detail with its level-up button,
// the street level with its attributes, and the reward of the next street level.
class InvestPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<InvestPanel>& type);

  void OnShow(const std::any&) override;
  void Refresh();
  int SelectedIndex() const { return _index; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSelected(InvestCell::Row cfg, int index);
  void FillCell(const engine::ListCell& cell);

  engine::Ref<engine::ListView> listView;
  engine::Ref<InvestCell> cell;
  engine::Ref<StreetLevelCell> streetLevelCell;
  engine::Ref<PropItemUI> rewardItem;
  engine::List<InvestCell::Row> _listDatas;
  InvestCell::Row _cfg;
  int _index = 0;
};
