#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
}  // namespace engine
namespace Korvel {
struct StreetBattleConfig;
}
class MonopolyBattleModel;
class MonopolyBattleStartBindUI;
class StaffData;

// What the line-ups of a street battle share: both sides with their names and scores, the dishes that count with the
// chefs picked for them, each job's picks of its seats, the staff who may take them, and what a win pays. A panel
// says which battle it shows and how it counts the player's score; picking and unpicking redraw all of it.
class StreetLineUpPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<StreetLineUpPanel>& type);

  const engine::List<engine::Shared<StaffData>>& Candidates() const { return listDatas; }
  // Redraws the dishes and the player's score.
  void SetMyScore();

 protected:
  void Awake() override;

  // The battle on show; none before the panel is shown.
  virtual engine::Ptr<const Korvel::StreetBattleConfig> Row() const = 0;
  // The player's score as the panel shows it.
  virtual int MyScore(const Korvel::StreetBattleConfig& row) const;
  // The model whose boost the staff cells show; none for the plain score.
  virtual engine::Ptr<MonopolyBattleModel> CellModel() const { return nullptr; }

  // Both sides, the rival's score and the reward row of the battle on show.
  void ShowSides(const Korvel::StreetBattleConfig& row, int enemyScore);
  // The staff who may take the battle's seats, picked as the street picks them, and its jobs.
  void RebuildCandidates(const Korvel::StreetBattleConfig& row);
  void RefreshLists();
  void OnStaffSelected(const engine::Shared<StaffData>& staff, bool selected);

  engine::Ref<MonopolyBattleStartBindUI> bind;
  engine::Ref<engine::Image> enemyIcon;
  engine::Ref<engine::Label> myNameText, enemyNameText, myScoreText, enemyScoreText;
  engine::Ref<engine::ListView> foodList, staffNumList, contentListView;
  engine::Ref<engine::Node> rewardNode;
  engine::List<engine::Shared<StaffData>> listDatas;
  engine::List<int> jobs;

 private:
  void FillStaff(const engine::ListCell& cell);
  void FillDish(const engine::ListCell& cell);
  void FillJob(const engine::ListCell& cell);
};
