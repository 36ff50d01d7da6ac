#pragma once

#include "framework/ui/panels/UIBind.h"

class ItemGridCell2;
class StaffDetailAttributeUI;
class StaffDetailModel;
class StaffFace;
namespace Korvel {
class StarLevelSlider;
struct StaffConfig;
}  // namespace Korvel

// The upper part of the staff details: the figure, the rank, the attributes and the shards towards the next star.
class StaffBaseInfoUI : public UIBind {
 public:
  static constexpr float kMaxStars = 5;

  static void Describe(engine::Type<StaffBaseInfoUI>& type);
  static std::string GetQualityBgUrl(int quality);

  // With `isUpLevel` the attributes show what they have gained.
  void OnShow(const StaffDetailModel& model, bool isUpLevel);

 private:
  void ShowFigure(const StaffDetailModel& model);
  void ShowShards(const Korvel::StaffConfig& row, int star);

  engine::Ref<StaffFace> face;
  engine::Ref<engine::Image> qualityBg;
  engine::Ref<StaffDetailAttributeUI> attributes;
  engine::Ref<engine::Slider> shardBar;
  engine::Ref<ItemGridCell2> shardCell;
  engine::Ref<Korvel::StarLevelSlider> starBar;
  engine::Ref<engine::Node> roleAnchor, starButton;
  engine::Ref<engine::Node> figure_;
};

// One thing that a staff member is: their job or their character.
class StaffLabelUIBind : public UIBind {
 public:
  static void Describe(engine::Type<StaffLabelUIBind>& type);

  void OnShow(const Korvel::StaffConfig& row);

 private:
  static constexpr int kJob = 1;
  static constexpr int kCharacter = 3;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> text;
  int labelType = 0;
};
