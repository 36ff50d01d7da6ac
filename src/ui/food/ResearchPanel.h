#pragma once

#include "engine/core/Routine.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/food/FoodManager.h"
#include "ui/food/FoodStoryMgr.h"
#include "ui/widgets/FrameCover.h"

class FlyCell;
class MenuPreviewPanel;
enum class FlyType : int;
namespace Korvel {
class StarLevelSlider;
}
namespace engine {
class ClipPlayer;
}

// Spends research items, which the market yields, on new dishes. The first researches of a player give a fixed
// series of dishes; after that each one is a random draw of the recipe book.
class ResearchPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<ResearchPanel>& type);
  // The research item, and how many of it one research costs.
  static int ResearchItemId();
  static int CostPerResearch();
  // One research: the next fixed dish while there is one, else a random draw. The result waits for the notice.
  static FoodManager::ResearchFoodResult ResearchOne();

  void OnShow(const std::any&) override;
  void OnHide() override;
  void OnResearch(int count);
  void OnMenuPreviewPanel();
  void OnMarket();
  // The gourmet shop, which sells research goods for gourmet tickets.
  void OnGourmetShop();

  bool IsResearching() const { return isResearching_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowResearchItemNum();
  void ShowAffordable(int owned);
  void RefreshCountText();
  void OnItemNumChange(int itemId);
  void RefreshMarket();
  void OnItemFly(FlyType type, engine::Ref<engine::Node> end);
  void OnItemFlyOver(FlyType type, engine::Ref<FlyCell> cell);
  engine::Routine PlayAnimation();

  engine::Ref<engine::Label> itemCountText, researchBarText, marketLevelText;
  engine::Ref<engine::Node> marketRow;
  engine::Ref<engine::Slider> researchBar, marketExpBar;
  engine::Ref<engine::Label> marketExpText;  // the market's experience against what its level asks
  engine::Ref<engine::Node> readyEffect, notReadyEffect, animObject, researchButton;
  engine::Ref<engine::ClipPlayer> animPlayer;
  engine::Ref<FlyCell> flyCell;
  engine::Ref<MenuPreviewPanel> menuPreview;
  engine::Ref<engine::Label> goalCaption;                   // says how many researches the items are enough for
  engine::List<engine::Ref<engine::Node>> researchButtons;  // and the researches that each of them runs
  engine::List<int> researchCounts;

  bool isResearching_ = false;
  int shownCount_ = 0;
  int step_ = 0;  // by which the count falls as each icon arrives
};

// Shows the results of research one after the other, and at the end what they added to the recipe score.
class ResearchNoticePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<ResearchNoticePanel>& type);
  // Opens when results wait.
  static void ShowIfAny(int layer = Korvel::PanelLayer::kMain);

  // While one lives, as a story pays its rewards, the dishes that come wait for a calm home screen: their cards, and
  // the food story that a new dish opens, come then, and not over whatever the player opens next. A hold for a task's
  // reward names the task (its text id), and the card says so when it comes.
  class Hold {
   public:
    explicit Hold(int taskText = 0);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    int queued_;    // the results that waited already, which are not this hold's
    int taskText_;  // the task that the dishes of this hold are the reward of, or 0
  };
  static bool IsHolding();
  // The food story of a dish that came while a hold lived: it follows the dish's card.
  static void HoldStory(FoodStoryMgr::TypeRow story);
  static bool HasHeld();
  // Shows the next of what waits; true when something did.
  static bool ShowHeld();
  // What the card says when it shows dishes that a task gave rather than a research.
  struct TaskReward {
    int taskText = 0;
  };

  // The flavour of new dishes that is stored already and whose score card is still to come: the dishes that wait to be
  // shown, and those that an open notice has shown. The top bar counts it once the card does.
  static int FlavourStillToShow();
  // While one lives, a dish is researched and then queued for its card: the flavour that it stores meanwhile is the
  // card's to tell, too.
  class Queueing {
   public:
    Queueing();
    ~Queueing();
    Queueing(const Queueing&) = delete;
    Queueing& operator=(const Queueing&) = delete;
  };

  void OnShow(const std::any&) override;
  void OnHide() override;
  void OnHidePanel();
  // Shows every result that still waits on one card, with what each brought, and closes the notice.
  void OnShowAll();

 private:
  void ShowNext();
  // The results that still wait behind the one shown, with a dish to show.
  int Waiting() const;
  void ShowNewDish(const Korvel::FoodConfig& row);
  void ShowRepeat(const FoodManager::ResearchFoodResult& result, const Korvel::FoodConfig& row);
  // The card of a level that the results have reached, over what follows them.
  void ShowLevelReached(int layer);

  engine::Ref<engine::Image> icon, qualityBg, amountIcon;
  engine::Ref<engine::Label> nameText, infoText;
  engine::Ref<engine::Node> newGroup, repeatGroup, expNode;
  engine::Ref<engine::Label> newScoreText, newSaleText, newExpText;
  engine::Ref<engine::Label> typeText, pointsText, expText, amountText;
  engine::Ref<engine::Slider> expBar;
  engine::Ref<Korvel::StarLevelSlider> stars;
  engine::Ref<engine::Node> allButton;  // shown while more results wait
  engine::Ref<engine::Label> allText;
  engine::Ref<engine::Label> amountCaption;  // names what a repeat brought besides
  engine::Ref<engine::Label> titleText, whyText;

  int scoreSum_ = 0;
  bool isShowingAll_ = false;  // the rest goes on one card, which the level's card then covers
  FrameCover cover_;           // over the research or a food story, one frame, banner and close show
};
