/*
 * Rebuilds a row or grid of entries from copies of one template and hands each entry its data. The
 * public methods all go through Fill and differ in the CheckListItem hook that they call; some
 * also keep their input, so that the RefreshDishes methods can repeat the fill.
 */
#include "ui/widgets/CheckList.h"

#include "engine/ui/Layout.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"

void CheckListItem::OnEnable() { game::event().Add(MsgType::ItemNumChange, {this, &CheckListItem::OnItemNumChange}); }

void CheckListItem::OnDisable() {
  game::event().Remove(MsgType::ItemNumChange, {this, &CheckListItem::OnItemNumChange});
}

void CheckList::Describe(engine::Type<CheckList>& type) {
  type.Required("foodUI", &CheckList::foodUI).Field("columnCount", &CheckList::columnCount);
}

int CheckList::Fill(int count, const std::function<void(CheckListItem&, int)>& show, bool reorders) {
  // Repeats the Init of Awake, so that a fill also works before Awake has run.
  foodPool.Init(foodUI);
  foodPool.Clear();
  for (int k = 0; k < count; ++k) {
    CheckListItem& item = *foodPool.Add();
    show(item, k);
    // Makes the order on screen follow the data, whatever order the reused copies were in.
    if (reorders) item.GetNode().SetSiblingIndex(k);
  }
  return count;
}

void CheckList::Show(const Ints& ids, bool isIndex) {
  // On a refresh `ids` is `foodDatas` itself, so this assignment must leave a list intact when it
  // is assigned to itself.
  foodDatas = ids;
  isIndex_ = isIndex;
  _itemCount = Fill(ids.Count(), [&](CheckListItem& item, int k) { item.OnShow(ids[k], isIndex ? k : 0); });
}

void CheckList::Show2(const Ints& ids, const Ints& foodNums) {
  foodDatas = ids;
  _foodNums = foodNums;
  _itemCount = Fill(ids.Count(), [&](CheckListItem& item, int k) { item.OnShow2(ids[k], foodNums[k]); });
}

// {7, 2, 9, 1} gives two entries, 7 with 2 and 9 with 1; an odd number left at the end is ignored.
void CheckList::Show2(const Ints& rewards) {
  _itemCount =
      Fill(rewards.Count() / 2, [&](CheckListItem& item, int k) { item.OnShow2(rewards[2 * k], rewards[2 * k + 1]); });
}

void CheckList::Show2(const engine::List<RewardItemData>& rewards) {
  Fill(rewards.Count(), [&](CheckListItem& item, int k) { item.OnShow2(rewards[k]); });
}

void CheckList::OnStaffSkillShow(const Ints& skillIds, const Korvel::StaffConfig& staffConfig, int staffLevel) {
  const auto show = [&](CheckListItem& item, int k) { item.OnStaffSkillShow(skillIds[k], staffConfig, staffLevel); };
  Fill(skillIds.Count(), show, /*reorders=*/false);
}

void CheckList::SetHeight() {
  const auto grid = GetComponent<engine::Grid>();
  const float cell = grid ? std::trunc(grid->cellSize.y) : 0;
  const float gap = grid ? std::trunc(grid->gap.y) : 0;
  // Rounds up, with at least one row: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows. With cells
  // 100 high and gaps of 10 that makes 320. `columnCount` must not be 0.
  const auto rows = static_cast<float>(std::max((_itemCount + columnCount - 1) / columnCount, 1));
  engine::RectTransform& rect = *GetNode().GetRect();
  rect.SetSize({std::trunc(rect.Size().x), cell * rows + gap * (rows - 1)});
}
