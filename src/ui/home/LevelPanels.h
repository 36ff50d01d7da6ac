#pragma once

#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/BaseUI.h"
#include "game/progress/levels/LevelManager.h"

// A level's icon and its stars; either may be null.
void ShowRank(const Korvel::PlayerLevelConfig& level, engine::Ref<engine::Image> icon,
              engine::Ref<Korvel::StarLevelSlider> stars);

// The bar of one level score against what a level asks of it.
class ScoreCell : public engine::Component {
 public:
  static void Describe(engine::Type<ScoreCell>& type);

  void OnShow(LevelManager::Row level);
  // The decor bar leads to the cheapest thing to buy.
  void OnFacility();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshUI();

  ScoreType scoreType = ScoreType::Decor;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> sliderText;
  bool isPlayerLevel = false;  // always shows the present level
  LevelManager::Row _levelConfig;
};

// Browses the restaurant's levels.
class PlayerLevelPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<PlayerLevelPanel>& type);

  void OnShow(const std::any&) override { Browse(LevelManager::Instance().PlayerLevel()); }
  void OnNext() { Browse(_playerLevel + 1); }
  void OnPream() { Browse(std::max(_playerLevel - 1, 1)); }
  // TODO(challenges): OnOpenCheckPanel, which looks at the judges' table

 private:
  void Browse(int level);

  engine::Ref<engine::Label> levelText, expText, descText, levelNameText, previewText;
  engine::Ref<engine::Slider> expSlider;
  engine::Ref<engine::Image> levelIcon;
  engine::Ref<Korvel::StarLevelSlider> star;
  engine::List<engine::Ref<ScoreCell>> scoreList;
  engine::Ref<engine::Node> limit;    // for a level that is reached
  engine::Ref<engine::Node> preview;  // for one that is not
  int _playerLevel = 1;
};

// Sets the present level beside the next, and raises it.
class PlayerLevelupPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<PlayerLevelupPanel>& type);

  void OnShow(const std::any&) override;
  void OnUpLevel();

 private:
  engine::Ref<engine::Label> levelText, levelText2, desc1Text, desc2Text;
  engine::Ref<engine::Image> levelIcon, levelIcon2;
  engine::Ref<Korvel::StarLevelSlider> star1, star2;
};
