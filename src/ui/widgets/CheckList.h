#pragma once

#include <any>

#include "engine/core/OrderedMap.h"
#include "framework/ui/display/ListItemCell.h"
#include "game/progress/items/RewardItemData.h"

namespace Korvel {
struct StaffConfig;
}

// An entry of a `CheckList`. A subclass overrides the hook of the fill that its panel uses, and there sets every widget
// that it shows, because entries are reused.
class CheckListItem : public UIBind {
 public:
  virtual void OnShow(int /*id*/, int /*index*/) {}
  virtual void OnShow2(int /*id*/, int /*num*/) {}
  virtual void OnShow2(const RewardItemData& /*data*/) {}
  virtual void OnShow3(const std::any& /*arguments*/) {}
  virtual void OnStaffSkillShow(int /*skillId*/, const Korvel::StaffConfig& /*staffConfig*/, int /*staffLevel*/) {}
  // Heard while the entry is shown.
  virtual void OnItemNumChange(int /*id*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A short row or grid that each fill rebuilds from copies of one template.
class CheckList : public engine::Component {
 public:
  using Ints = engine::List<int>;

  static void Describe(engine::Type<CheckList>& type);

  // Without `isIndex` every entry is told index 0.
  void Show(const Ints& ids, bool isIndex = false);
  void Show2(const Ints& ids, const Ints& foodNums);
  // Pairs of id and amount.
  void Show2(const Ints& rewards);
  void Show2(const engine::List<RewardItemData>& rewards);
  // Calls `fill(element, index, entry)`.
  template <class T>
  void Show2(const engine::List<T>& elements, std::invocable<const T&, int, CheckListItem&> auto fill) {
    Fill(elements.Count(), [&](CheckListItem& item, int k) { fill(elements[k], k, item); });
  }
  void Show3(const engine::OrderedMap<int, int>& amounts) { Show2(amounts.Keys(), amounts.Values()); }
  template <class T>
  void ShowByObjectList(const engine::List<T>& objs) {
    _itemCount = Fill(objs.Count(), [&](CheckListItem& item, int k) { item.OnShow3(objs[k]); });
  }
  void OnStaffSkillShow(const Ints& skillIds, const Korvel::StaffConfig& staffConfig, int staffLevel);
  // Fills it again from the last ids and amounts that it was given.
  void RefreshDishesUI() { Show(foodDatas, isIndex_); }
  void RefreshDishesUI2() { Show2(foodDatas, _foodNums); }
  void RefreshDishesUI3() { RefreshDishesUI2(); }
  void ClearDishess() { foodPool.Clear(); }

  const engine::List<engine::Ref<CheckListItem>>& ItemList() const { return foodPool.Items(); }
  // Makes its rectangle as high as the rows of its grid.
  void SetHeight();

 protected:
  void Awake() override { foodPool.Init(foodUI); }

 private:
  // Gives the count.
  int Fill(int count, const std::function<void(CheckListItem&, int)>& show, bool reorders = true);

  engine::Ref<CheckListItem> foodUI;  // the template
  int columnCount = 1;
  ShownCopies<CheckListItem> foodPool;
  Ints foodDatas;
  Ints _foodNums;
  bool isIndex_ = false;
  int _itemCount = 0;
};
