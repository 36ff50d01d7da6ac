/*
 * Shows one item's details and lets the player spend it or see where to get more. OnShow reads the
 * model the opener filled, keeps the item's config row, and picks between a counter with a use or
 * combine button and a list of ways to get the item. The counter reports changes through the
 * UseItemNumChange event, which the panel copies into _num. UseItem and ComItem both end in Use,
 * which takes that number and the cost worked out from it.
 */
#include "ui/items/ItemDetailPanel.h"

#include "data/config/ConfigHelpers.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/services/Format.h"
#include "engine/services/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextInput.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "game/world/GameWorld.h"
#include "online/ads/ADMgr.h"

using Korvel::LocalizationManager;
using ItemType = PropsManager::ItemType;

namespace {

// ItemConfig::way is a flat list with this many numbers per way, so the way at index 2 starts at 6
// and has its target and look at 7 and 8.
constexpr int kWayFields = 3;  // text, jump target, look
constexpr int kNormalLook = 1;
constexpr int kSpecialLook = 2;
constexpr int kUseText = 2070007;
constexpr int kComposeText = 2070008;
constexpr int kNothingToLearnText = 2070009;
constexpr int kComesFromText = 400910;
constexpr int kListSeparatorText = 400911;
constexpr std::string_view kAdPanel = "ADPanel";

// For such an item value2 is how many of it one use takes. The test above zero also guards the
// division in OnShow, so it has to come first.
bool IsComposed(const Korvel::ItemConfig& item) {
  return static_cast<ItemType>(item.itemType) == ItemType::RandomItem && item.value2 > 0;
}

// A pack that draws among what the player has yet to learn, and may find nothing.
bool IsPack(const Korvel::ItemConfig& item) {
  const auto type = static_cast<ItemType>(item.itemType);
  return type == ItemType::RecipeCollection || type == ItemType::DrinkCollection || type == ItemType::CardCollection;
}

}  // namespace

// --- The counter ---

void AddItem::Describe(engine::Type<AddItem>& type) {
  type.Required("inputTxt", &AddItem::inputTxt)
      .Action("Add", &AddItem::Add)
      .Action("Jian", &AddItem::Jian)
      .Action("Foues", &AddItem::Foues)
      .Action("OnMax", &AddItem::OnMax);
}

// No event goes out from here, so the caller has to read Num() afterwards.
void AddItem::OnUpdate(int max) {
  _max = max;
  SetNum(max > 0 ? 1 : 0, /*notify=*/false);
}

// At the limit the field is rewritten with _max, but no event follows because the count has not
// moved.
void AddItem::Add() { _num + 1 <= _max ? SetNum(_num + 1, true) : SetNum(_max, false); }

void AddItem::Jian() { _num - 1 >= 0 ? SetNum(_num - 1, true) : SetNum(0, false); }

void AddItem::Foues() {
  const auto typed = engine::ParseInt(inputTxt->Text());
  // Puts the last valid count back into the field in place of the text that could not be parsed.
  if (!typed) return SetNum(_num, false);
  // With a _max of 20, a typed 250 becomes 20 and -3 becomes 0. std::max keeps the upper bound
  // from falling below the lower one, which std::clamp does not allow.
  SetNum(std::clamp(*typed, 0, std::max(_max, 0)), true);
}

void AddItem::OnMax() { SetNum(_max, true); }

void AddItem::SetNum(int num, bool notify) {
  _num = num;
  inputTxt->SetTextWithoutNotify(std::to_string(_num));
  if (notify) game::event().Send(MsgType::UseItemNumChange, _num);
}

// --- A way to get it ---

void GetButtonUI::Describe(engine::Type<GetButtonUI>& type) {
  type.Required("nameTxt", &GetButtonUI::nameTxt)
      .Required("nameTxt2", &GetButtonUI::nameTxt2)
      .Required("normalBtn", &GetButtonUI::normalBtn)
      .Required("specialBtn", &GetButtonUI::specialBtn)
      .Action("OpenPanel", &GetButtonUI::OpenPanel);
}

// Target and callback are replaced for any look, so a reused row jumps to its new target. Only the
// face depends on the look, and the two faces have separate labels.
void GetButtonUI::OnUpDate(int textId, SkipEnumId id, int look, engine::Callback call) {
  _id = id;
  _call = std::move(call);
  if (look == kSpecialLook) {
    normalBtn->SetActive(false);
    specialBtn->SetActive(true);
    nameTxt2->SetText(LocalizationManager::GetString(textId));
  } else if (look == kNormalLook) {
    normalBtn->SetActive(true);
    specialBtn->SetActive(false);
    nameTxt->SetText(LocalizationManager::GetString(textId));
  }
}

void GetButtonUI::OpenPanel() {
  // The callback given by the panel hides it, so a jump that fails leaves the details open.
  if (SkipMgr::Instance().OpenPanel(_id) && _call) _call();
}

// --- The panel ---

void ItemDetailPanel::Describe(engine::Type<ItemDetailPanel>& type) {
  using Self = ItemDetailPanel;
  // The widgets bound with Field are tested before use, those bound with Required are not. Moving
  // one from Required to Field means adding the test.
  type.Base<BaseUI>()
      .Required("nameTxt", &Self::nameTxt)
      .Required("numTxt", &Self::numTxt)
      .Required("desTxt", &Self::desTxt)
      .Field("btnTxt", &Self::btnTxt)
      .Required("idTxt", &Self::idTxt)
      .Required("iconImg", &Self::iconImg)
      .Field("qualityImage", &Self::qualityImage)
      .Field("sourceTxt", &Self::sourceTxt)
      .Required("useBtn", &Self::useBtn)
      .Required("addItem", &Self::addItem)
      .Required("comBtn", &Self::comBtn)
      .Required("getBtn", &Self::getBtn)
      .Required("listView", &Self::listView)
      .Action("UseItem", &Self::UseItem)
      .Action("ComItem", &Self::ComItem)
      .Action("OnHidePanel", &Self::OnHidePanel);
}

void ItemDetailPanel::OnEnable() {
  // The event carries a number but not its sender, so the panel listens only while it is enabled.
  game::event().Add(this, MsgType::UseItemNumChange, {this, &ItemDetailPanel::OnUseItemNumChange});
}

void ItemDetailPanel::OnDisable() { game::event().RemoveAll(this); }

void ItemDetailPanel::OnShow(const std::any&) {
  const auto& model = GetModel<ItemDetailPanelModel>();
  _num = 1;
  _isShowWay = model.IsShowWay;
  _itemConfig = GameDataHelp::Instance().GetItemConfigById(model.ItemId);
  // An unknown id closes the panel at once. ShowWays, ShowSources and OnWayRender read _itemConfig
  // without a test and rely on this.
  if (!_itemConfig) return Hide();
  const Korvel::ItemConfig& item = *_itemConfig;

  numTxt->SetText(std::to_string(model.ItemNum));
  desTxt->SetText(LocalizationManager::GetString(item.info));
  nameTxt->SetText(LocalizationManager::GetString(item.name));
  ConfigEx::SetItemIcon(*iconImg, item.id);
  if (qualityImage) ConfigEx::SetItemQuality(*qualityImage, item.id);
  // An earlier item may have left these two on, and the test of getBtn further down depends on the
  // reset.
  getBtn->SetActive(false);
  if (sourceTxt) sourceTxt->GetNode().SetActive(false);

  // Opened from anywhere but the bag, even a usable item gets no counter.
  const bool isUsable =
      model.Type == ItemSource::Bag && item.use == static_cast<int>(PropsManager::ItemUseType::UseFromBag);
  if (isUsable && IsComposed(item)) {
    // Only whole combinations count: 17 owned with a value2 of 5 gives 17 / 5 = 3. With 4 owned
    // the most is 0, and ComItem then does nothing.
    ShowCounter(model.ItemNum / item.value2, /*isCompose=*/true);
  } else if (isUsable) {
    ShowCounter(model.ItemNum, /*isCompose=*/false);
  } else {
    addItem->GetNode().SetActive(false);
    useBtn->SetActive(false);
    comBtn->SetActive(false);
    if (_isShowWay && !item.way.empty()) ShowWays();
  }
  // Only ShowWays turns getBtn on, so the line of sources stands in whenever the buttons are not
  // offered, for usable items too.
  if (!getBtn->IsActiveSelf()) ShowSources();

  idTxt->SetText(engine::Format("物品id:{0}", item.id));
  const auto world = GameWorld::Find();
  idTxt->GetNode().SetActive(world && world->CanGM());
  // Running short of Cash opens the ad panel as well; OnHide takes it down again.
  if (model.ItemId == PropsManager::ItemId::Cash && model.Type == ItemSource::ItemNotEnough) {
    ADMgr::Instance().OnOpenAdPanel(ADId::Cash);
  }
}

void ItemDetailPanel::ShowCounter(int max, bool isCompose) {
  useBtn->SetActive(!isCompose);
  comBtn->SetActive(isCompose);
  if (btnTxt) btnTxt->SetText(LocalizationManager::GetString(isCompose ? kComposeText : kUseText));
  addItem->GetNode().SetActive(true);
  addItem->OnUpdate(max);
  // The counter started silently, so its first value is fetched here instead of arriving as an
  // event.
  _num = addItem->Num();
}

void ItemDetailPanel::ShowWays() {
  getBtn->SetActive(true);
  listDatas.clear();
  // Keeps just the text id of each way; OnWayRender finds the other two numbers through the same
  // row index.
  for (int i = 0; i < _itemConfig->way.Count(); i += kWayFields) listDatas.push_back(_itemConfig->way[i]);
  listView->Init(listDatas.Count(), {this, &ItemDetailPanel::OnWayRender});
}

void ItemDetailPanel::ShowSources() {
  if (!sourceTxt || _itemConfig->way.empty()) return;
  std::string sources;
  for (int i = 0; i < _itemConfig->way.Count(); i += kWayFields) {
    if (!sources.empty()) sources += LocalizationManager::GetString(kListSeparatorText);
    sources += LocalizationManager::GetString(_itemConfig->way[i]);
  }
  sourceTxt->SetText(engine::Format(LocalizationManager::GetString(kComesFromText), sources));
  sourceTxt->GetNode().SetActive(true);
}

void ItemDetailPanel::OnWayRender(const engine::ListCell& entry) {
  const engine::List<int>& way = _itemConfig->way;
  const int at = entry.index * kWayFields;
  // A last group that is cut short reads as 0: with 4 numbers, row 1 has its text at 3, while 4
  // and 5 lie past the end.
  const auto target = static_cast<SkipEnumId>(at + 1 < way.Count() ? way[at + 1] : 0);
  const int look = at + 2 < way.Count() ? way[at + 2] : 0;
  entry.Get<GetButtonUI>()->OnUpDate(listDatas[entry.index], target, look, {this, &ItemDetailPanel::OnHidePanel});
}

void ItemDetailPanel::OnHide() { Korvel::UIManager::Instance().Hide(kAdPanel); }

void ItemDetailPanel::UseItem() {
  if (_num > 0 && _itemConfig) Use(_num);
}

void ItemDetailPanel::ComItem() {
  // Three combinations at a value2 of 5 cost 15. The product is formed in 64 bits, so it cannot
  // overflow before it is brought back to int.
  if (_num > 0 && _itemConfig) Use(engine::ClampToInt(int64_t{_num} * _itemConfig->value2));
}

void ItemDetailPanel::Use(int cost) {
  PropsManager& items = PropsManager::Instance();
  // ItemUse gets the number of uses, not the cost, and runs before the item is spent because its
  // result decides whether to spend at all.
  const PropsManager::Rewards rewards = items.ItemUse(_itemConfig, _num);
  // Returning here skips the spending and leaves the panel open. An empty result from an item that
  // is no pack does not stop the spending.
  if (rewards.empty() && IsPack(*_itemConfig)) return Toast::Show(kNothingToLearnText);
  items.ShowItemPanel(rewards);
  items.AddProps(_itemConfig->id, -cost);
  game::event().Send(MsgType::UseItem);
  Hide();
}
