/*
 * Turns counters into visible badges. A badge registers with the manager, which has it recompute
 * at once and again when a counter it lists is changed with a refresh; the badge then sums its
 * counters, switches its node, writes the number and tells its subscribers. RedDotGroup does
 * without the manager and polls nodes instead. An entity needs Init before SetData, since the
 * manager holds one badge per instance id and an entity's id is 0 until then.
 */
#include "framework/reddot/RedDotItem.h"

#include "engine/ui/Label.h"

using engine::Node;
using engine::Ref;

namespace Core {

void RedDotBadge::SetData(RedDotFuncId mainId, engine::List<RedDotFuncId> moreIds, bool isAnyShow) {
  // Must run while the old ids are still in place, because the manager uses them to find the
  // counters that list this badge.
  game::red().RemoveRedItem(*this);
  functionId = mainId;
  functionIds = std::move(moreIds);
  IsAnyShow = isAnyShow;
  game::red().AddRedItem(this);
}

// A silenced counter drops out of both the sum and the test that all are above 0. Counters of 2
// and 0 give 2, shown with IsAnyShow and hidden without it; if the second is silenced, the badge
// shows either way.
void RedDotBadge::UpdateRedState() {
  int64_t sum = 0;
  bool isAllHaveRedInfo = true;
  const auto tally = [&](RedDotFuncId id) {
    if (id <= RedDotFuncId::none || game::red().IsManualHide(id)) return;
    const int counter = game::red().GetRedInfo(id).count;
    sum += counter;
    isAllHaveRedInfo &= counter > 0;
  };
  tally(functionId);
  for (const RedDotFuncId id : functionIds) tally(id);

  count = engine::ClampToInt(sum);
  SetShown(count > 0 && (IsAnyShow || isAllHaveRedInfo));
  if (count > 0) WriteNumber();
  OnValueChange.Invoke(this);
}

void RedDotBadge::SetShown(bool shown) {
  isActive = shown;
  if (redObj) redObj->SetActive(shown);
}

void RedDotBadge::WriteNumber() {
  if (txtNum) txtNum->SetText(std::to_string(std::min(MaxShowNumber, count)));
}

void RedDotItem::Describe(engine::Type<RedDotItem>& type) {
  type.Base<UIBind>()
      .Field("comment", &RedDotItem::comment)
      .Field("functionId", &RedDotItem::functionId)
      .Field("functionIds", &RedDotItem::functionIds)
      .Field("IsAnyShow", &RedDotItem::IsAnyShow)
      .Field("objRed", &RedDotItem::redObj)
      .Field("txtNum", &RedDotItem::txtNum)
      .Field("MaxShowNumber", &RedDotItem::MaxShowNumber)
      .Field("OnValueChange", &RedDotItem::OnValueChange);
}

void IRedDotEntity::Init() {
  if (redDotInstanceId == 0) redDotInstanceId = game::red().NewId();
}

void IRedDotEntity::Release() {
  // Needs the instance id and the id list, so it comes before both are cleared.
  game::red().RemoveRedItem(*this);
  redDotInstanceId = 0;
  functionIds.clear();
  txtNum = nullptr;
  redObj = nullptr;
  OnValueChange.Clear();
}

void IRedDotEntity::SetRedObj(Ref<Node> obj) {
  redObj = obj;
  // Gives the new node the last known state, as no counter change may follow to set it.
  SetShown(isActive);
}

void IRedDotEntity::SetTextCount(Ref<engine::Label> text) {
  txtNum = text;
  WriteNumber();
}

void IRedDotEntity::SetMaxShowNumber(int number) {
  MaxShowNumber = number;
  WriteNumber();
}

void AutoRegisterRedItem::Describe(engine::Type<AutoRegisterRedItem>& type) {
  type.Base<Component>().Field("Items", &AutoRegisterRedItem::Items);
}

void AutoRegisterRedItem::CollectItems() {
  Items.Append(
      GetNode().GetComponentsInChildren<RedDotItem>(true).Where([&](auto& item) { return !Items.Contains(item); }));
}

void AutoRegisterRedItem::Awake() {
  CollectItems();
  // A badge also registers in its own Start; the manager refuses the second entry for the same
  // instance id.
  for (const Ref<RedDotItem>& item : Items) game::red().AddRedItem(item);
}

}  // namespace Core

void RedDotGroup::Describe(engine::Type<RedDotGroup>& type) {
  type.Base<Component>()
      .Field("redObj", &RedDotGroup::redObj)
      .Field("items", &RedDotGroup::items)
      .Field("interval", &RedDotGroup::interval);
}

void RedDotGroup::Awake() {
  if (!redObj) engine::Log::Error("{} ： 没有指定红点对象 ", GetNode().Name());
  if (redObj == &GetNode())
    engine::Log::Error("{} ： 红点对象不能指定自己，否则，隐藏之后 不会再次显示 ", GetNode().Name());
}

void RedDotGroup::AddItem(Ref<Node> item) {
  if (item && !items.Contains(item)) items.push_back(item);
}

void RedDotGroup::Show(bool shown) {
  if (redObj) redObj->SetActive(shown);
}

void RedDotGroup::Update() {
  if ((time += engine::Time::DeltaTime()) < interval) return;
  time = 0;
  // Tests each node's own switch. Empty slots are passed over, and an empty list hides the dot.
  Show(items.Any([](const Ref<Node>& item) { return item && item->IsActiveSelf(); }));
}

void RedDotTest::Describe(engine::Type<RedDotTest>& type) {
  type.Base<Component>()
      .Field("functionId", &RedDotTest::functionId)
      .Field("count", &RedDotTest::count)
      .Action("AddRed", &RedDotTest::AddRed)
      .Action("RemoveRed", &RedDotTest::RemoveRed);
}
