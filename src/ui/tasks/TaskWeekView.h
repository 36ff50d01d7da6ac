#pragma once

#include "engine/core/Math.h"
#include "framework/ui/display/ListItemCell.h"

class CheckList;
namespace Korvel {
struct WeektaskConfig;
}

// The bubble that shows what a chest of the points bar holds.
class TaskItemTipsUIBind : public UIBind {
 public:
  static void Describe(engine::Type<TaskItemTipsUIBind>& type);

  void OnShow(const engine::List<int>& rewards);
  // Stands under `target`, as far as `bounds` allow, with the tail still on `target`.
  void PointAt(engine::Vec3 target, const engine::RectTransform& bounds);

 private:
  engine::Ref<CheckList> items;
  engine::Ref<engine::RectTransform> tail;
};

// One chest of the points bar: locked below its points, then claimable, then opened.
class TaskWeekViewCell : public UIBind {
 public:
  using OnTipsAction = engine::Delegate<void(int index, engine::Vec3 position, const engine::List<int>& rewards)>;

  static void Describe(engine::Type<TaskWeekViewCell>& type);

  void Init(int weekTaskId, int index, OnTipsAction action);
  void RefreshUI();
  // Opens the chest once it can be, and otherwise shows or hides what is inside.
  void OnGetReward();

  int Id() const { return id_; }
  const Korvel::WeektaskConfig& Row() const { return *row_; }

 private:
  bool IsOpened() const;

  engine::Ref<engine::Label> targetText;
  engine::Ref<engine::Node> lockedMark, claimableMark, openedMark;
  int id_ = 0;
  engine::Ptr<const Korvel::WeektaskConfig> row_;
  int index_ = 0;
  OnTipsAction onTips_;
};

// The day's task points: a bar with a chest at each threshold, and the time left until the points start over.
class TaskWeekView : public UIBind {
 public:
  static void Describe(engine::Type<TaskWeekView>& type);

  void RefreshUI();
  // The same chest closes its bubble; another one opens it over itself.
  void OnTips(int index, engine::Vec3 position, const engine::List<int>& rewards);
  void OnUpdate();

  int OpenTipIndex() const { return index; }
  const engine::List<engine::Ref<TaskWeekViewCell>>& Cells() const { return cells.Items(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuildChests();
  void CloseTips();

  engine::Ref<engine::Label> pointText, countdownText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<TaskWeekViewCell> cellTemplate;
  engine::Ref<TaskItemTipsUIBind> tips;
  ShownCopies<TaskWeekViewCell> cells;
  bool isInit = false;
  int index = -1;
};
