#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/display/ListItemCell.h"

class StaffData;
class StaffFace;
namespace Korvel {
struct StaffConfig;
struct StaffMarkingConfig;
}  // namespace Korvel

// One staff member in a grid: in colour once hired, else grey with the fragments collected. A tap opens the details.
class StaffCell : public ListItemCell {
 public:
  using Staffs = engine::List<engine::Shared<StaffData>>;

  static void Describe(engine::Type<StaffCell>& type);

  // Somebody who need not be hired; the details show them as they start out.
  void SetData(int staffId);
  // The details page through `list`.
  void SetData(engine::Shared<StaffData> staff, Staffs list);
  void UpdateData(engine::Shared<StaffData> staff);
  void OnItemRender() override { RefreshUI(); }
  void RefreshUI();
  void OnDetail();

 private:
  void ShowFragments();

  engine::Ref<StaffFace> ownedFace, unownedFace;
  engine::Ref<engine::Node> redDot;
  engine::Ref<engine::Slider> progressBar;
  engine::Ref<engine::Label> progressText;
  engine::Ref<engine::Button> detailButton;

  engine::Ptr<const Korvel::StaffConfig> row_;
  int staffId_ = 0;  // the record's id, which for a generated staff member is not the row's
  int level_ = 1;
  int star_ = 0;
  Staffs list_;
  bool wantsGuide_ = false;
};

// The icon of a job marking, with its name in a bubble.
class StaffJobTagCell : public ListItemCell {
 public:
  static void Describe(engine::Type<StaffJobTagCell>& type);

  // `onToggle` runs on every tap, and is expected to hide the bubbles of all cells.
  void SetData(const Korvel::StaffMarkingConfig& marking, engine::Callback onToggle);
  void OnItemRender() override { tips->SetActive(false); }
  void OnShowTips();
  void SetJobNumText(int cur, int max);

 private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Node> tips;
  engine::Ref<engine::Label> tipsText, countText;
  engine::Callback onToggle_;
};
