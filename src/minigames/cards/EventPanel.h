#pragma once

#include "engine/core/Ptr.h"
#include "framework/core/pools/UObjectPool.h"
#include "framework/ui/panels/BaseUI.h"
#include "game/merchant/TravellingMerchant.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine
namespace Korvel {
struct EventQuestionConfig;
}

using EventOption = engine::Ptr<const Korvel::EventQuestionConfig>;
using MerchantRun = engine::Shared<TravellingMerchant>;

// The visitor of a restaurant run: face, name, likes and dislikes, happiness and favour. Both event panels show it.
class EventVisitorView : public engine::Component {
 public:
  static void Describe(engine::Type<EventVisitorView>& type);

  void Refresh(const TravellingMerchant& run);
  void RefreshFeel(const TravellingMerchant& run);
  // The favour bar of a guest at this level with this much favour.
  static std::string FavourText(int favoLv, int favoExp, float& fill);

 private:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> likeText;
  engine::Ref<engine::Label> hateText;
  engine::Ref<engine::Label> feelText;
  engine::Ref<engine::Slider> feelSlider;
  engine::Ref<engine::Label> favoLvText;
  engine::Ref<engine::Label> favoExpText;
  engine::Ref<engine::Slider> favoExpSlider;
};

// One option of an event: its title, its base chance when the event shows it, and what the staff at work add.
class EventOptionCell : public engine::Component {
 public:
  using OnChoose = engine::Delegate<void(EventOption)>;

  static void Describe(engine::Type<EventOptionCell>& type);
  // "25" for 2500: a chance in 1/10000 as a percentage, without trailing zeros.
  static std::string PercentText(int chance);
  // The answer's real chance in whole per cent, base and bonus together. It reads 100 only when the answer cannot
  // fail and 0 only when it cannot come off.
  static int WholeChance(int base, int extra);

  void UpdateData(EventOption option, int extra, OnChoose callback);
  void RefreshUI();
  void OnClick();

 private:
  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Label> baseProbText;
  engine::Ref<engine::Node> probNode;
  engine::Ref<engine::Image> probIconImage;
  engine::Ref<engine::Label> probText;
  engine::Ref<engine::Label> probNameText;  // whose bonus the green chance is
  engine::Ref<engine::Label> totalText;     // the two added up: the chance the answer really has
  EventOption optionConfig;
  int extraProb = 0;
  OnChoose onClick;
};

// One line of what an answer paid or cost.
class EventResultRewardCell : public engine::Component {
 public:
  static void Describe(engine::Type<EventResultRewardCell>& type);

  void UpdateData(int kind, int itemId, int amount);
  void RefreshUI();

 private:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Label> numText;
  int itemType = 0;
  int itemId = 0;
  int num = 0;
};

// The reward lines of an answer or of a visit's end: copies of one template cell, in the order they are added.
class EventRewardCells {
 public:
  void Create(engine::Ref<EventResultRewardCell> cellTemplate) { pool.CreatePool(cellTemplate); }
  void Add(int kind, int itemId, int amount);
  void Clear();

 private:
  Korvel::UObjectPool<EventResultRewardCell> pool;
};

// The outcome of an answer inside the question panel: the result text, the change of happiness and the rewards.
class EventResultPanel : public engine::Component {
 public:
  static void Describe(engine::Type<EventResultPanel>& type);

  void ShowPanel(EventOption option, MerchantRun run, int result, engine::Callback done);
  void HidePanel();
  void RefreshUI();
  void ClearCells();
  void OnDone();
  // The block itself, which shows what the answer brought and the button to go on.
  engine::Ref<engine::Node> Block() const { return panelNode; }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Node> panelNode;
  engine::Ref<engine::Label> resultText;
  engine::Ref<engine::Node> happyFrame;
  engine::Ref<engine::Label> happyText;
  engine::Ref<EventResultRewardCell> cellTemplate;
  engine::Ref<engine::Node> playerArrow;
  engine::Ref<engine::Node> enemyArrow;
  // What an answer took from a side: a loss never stands under the arrow of a gain.
  engine::Ref<engine::Node> playerLoss;
  engine::Ref<engine::Node> enemyLoss;
  EventOption optionConfig;
  MerchantRun merchant;
  int resultValue = 0;
  engine::Callback onDone;
  EventRewardCells cells;
};

// Asks the current question of a run, resolves the option that the player picks and shows what it brought. A
// restaurant run shows its visitor; a street run, the race between the player and the rival.
class EventPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<EventPanel>& type);

  void OnShow(const std::any& arg) override;
  void OnHide() override;
  void RefreshUI();
  void RefreshFeelUI();
  void ShowPlayerUI(EventOption option = nullptr);
  void OnOption(EventOption option);
  void OnDone();
  // The close control: a finished restaurant run goes on to its final panel.
  void OnClose();
  // Closes without the final panel.
  void OnHidePanel();

  MerchantRun Run() const { return merchant; }

 private:
  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Label> kindText;  // who brings the question: the merchant, or the street
  engine::Ref<engine::Label> eventProgressText;
  engine::Ref<engine::Label> infoText;
  engine::List<engine::Ref<EventOptionCell>> optionCells;
  engine::Ref<engine::Node> chooseNode;
  engine::Ref<EventResultPanel> resultPanel;
  engine::Ref<EventVisitorView> mainNode;
  engine::Ref<engine::Node> streetNode;
  engine::Ref<engine::Label> playerNumberText;
  engine::Ref<engine::Label> enemyNumberText;
  engine::Ref<engine::Image> enemyIcon;
  engine::Ref<engine::Node> playerDir;
  engine::Ref<engine::Node> enemyDir;
  engine::Ref<engine::Node> playerDown;  // beside the side's balloons when the answer took from it
  engine::Ref<engine::Node> enemyDown;
  MerchantRun merchant;
  EventOption selectedOptionConfig;
  int resultValue = 0;
};
