#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Image;
class Label;
class Node;
class Slider;
}  // namespace engine
class PropItemUI;
struct MonopolyGridData;

// The wins of a square's battle, "{0}/{1}" on a bar, as both cards show them.
class MonopolyBattleWinsBar {
 public:
  static std::string Text(const MonopolyGridData& square);
  static void Show(engine::Slider& bar, engine::Label& text, const MonopolyGridData& square);
};

// A card of a square's battle: the rival, how often it has been beaten, what beating it pays, and the button that
// takes it on in the cooking battle.
class MonopolyBattlePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyBattlePanel>& type);

  // The parameter is the square (engine::Shared<MonopolyGridData>).
  void OnShow(const std::any& param) override;
  void OnBattle();
  // The card's purchase button, which buys nothing.
  void OnBuy() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBattleEnd(bool, int) {}

  engine::Ref<engine::Image> enemyIcon;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> sliderText, desText, nameText;
  engine::Ref<PropItemUI> rewardItem;
  engine::Ref<engine::Node> rewardNode;  // what the square pays, hidden with its prize
  engine::Shared<MonopolyGridData> _data;
};

// The result card of a square's battle: the wins so far and the verdict. Closing it shows what a win paid, and hands
// the square over once it has been beaten as often as it takes.
class MonopolyBattleEndPanel : public Korvel::BaseUI {
 public:
  struct Param {
    engine::Shared<MonopolyGridData> square;
    bool isWin = false;
  };

  static void Describe(engine::Type<MonopolyBattleEndPanel>& type);

  void OnShow(const std::any& param) override;
  void OnHide() override;

 private:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> sliderText, titleText;
  engine::Ref<engine::Node> winNode, loseNode;
  engine::Shared<MonopolyGridData> _data;
  bool _isWin = false;
};
