/*
 * Widgets that show how much of an item the player owns, and a button that gives a reward for a
 * video. The amounts all come from PropsManager through Owned. ItemInfoUI and PropCountListener
 * listen for events to keep theirs current, while ItemButton writes its text only when OnUpdate is
 * called.
 */
#include "ui/widgets/ItemButtons.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "online/ads/AD.h"

namespace {

int Owned(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }

}  // namespace

void ItemButton::Describe(engine::Type<ItemButton>& type) {
  type.Field("numText", &ItemButton::numText).Field("icon", &ItemButton::icon);
}

void ItemButton::OnUpdate(const engine::List<int>& arr, ItemTextShowType type) {
  const int itemId = arr[0];
  if (const auto row = GameDataHelp::Instance().GetItemConfigById(itemId)) {
    EngineEx::SetSprite(icon, row->res);
  } else {
    engine::Log::Error("There is no item {} to show", itemId);
    // Clears the icon, so that the button does not keep the picture of an item it showed before.
    // The count is still written below.
    EngineEx::SetSpriteNull(*icon);
  }
  const bool showsNeed = type != ItemTextShowType::OwnedCount;
  // `arr[1]` is read only when the need is shown, so OwnedCount gets by with the id alone. Owning
  // 3 where 5 are needed reads "3/5".
  numText->SetText(showsNeed ? fmt::format("{}/{}", Owned(itemId), arr[1]) : std::to_string(Owned(itemId)));
}

void ItemInfoUI::Describe(engine::Type<ItemInfoUI>& type) {
  type.Field("_txtCount", &ItemInfoUI::_txtCount)
      .Field("_imgIcon", &ItemInfoUI::_imgIcon)
      .Field("itemId", &ItemInfoUI::itemId);
}

void ItemInfoUI::OnEnable() {
  // Redraws on every enable, because changes made while the widget was disabled were not heard.
  SetItemId(itemId);
  game::event().Add(this, MsgType::ItemNumChange, {this, &ItemInfoUI::OnItemNumChange});
}

void ItemInfoUI::OnDisable() { game::event().RemoveAll(this); }

void ItemInfoUI::SetItemId(int id) {
  itemId = id;
  // Zero or less stands for no item: the id is kept, but the icon and the count stay as they were.
  if (id <= 0) return;
  ImageEx::SetSprite(_imgIcon, id);
  OnItemNumChange(id);
}

void ItemInfoUI::OnItemNumChange(int id) {
  // The event may concern another item, so only a matching id redraws. SetItemId stores its id
  // before it calls this, and so passes the test.
  if (id == itemId) _txtCount->SetText(UtilTool::GetGoldStr(Owned(id)));
}

void PropCountListener::Describe(engine::Type<PropCountListener>& type) {
  type.Base<AnyCountListener>().Required("propId", &PropCountListener::propId);
}

void PropCountListener::Listen() { game::event().Add(this, eventId, {this, &PropCountListener::OnAmountChanged}); }

void PropCountListener::Refresh() {
  // Set before the base class refreshes, so that it does not work from an older amount.
  targetValue = Owned(propId);
  AnyCountListener::Refresh();
}

void PropCountListener::OnAmountChanged() { OnRefreshValue(Owned(propId)); }

void SpecialRewardBtn::Describe(engine::Type<SpecialRewardBtn>& type) {
  type.Field("checkDiamond", &SpecialRewardBtn::checkDiamond)
      .Field("alwaysShow", &SpecialRewardBtn::alwaysShow)
      .Required("diamondBtn", &SpecialRewardBtn::diamondBtn)
      .Required("diamondText", &SpecialRewardBtn::diamondText)
      .Field("diamondCost", &SpecialRewardBtn::diamondCost)
      .Required("adBtn", &SpecialRewardBtn::adBtn)
      .Field("adPos", &SpecialRewardBtn::adPos)
      .Field("callback", &SpecialRewardBtn::callback)
      .Action("OnAd", &SpecialRewardBtn::OnAd);
}

void SpecialRewardBtn::Initialized() {
  diamondText->SetText(fmt::format("×{}", diamondCost));
  // At least one button is shown: `checkDiamond` leaves only the video, and without it the price
  // is shown, joined by the video when `alwaysShow` is set.
  diamondBtn->GetNode().SetActive(!checkDiamond);
  adBtn->GetNode().SetActive(checkDiamond || alwaysShow);
}

void SpecialRewardBtn::OnAd() {
  const auto onEnd = [this](bool watched, ADId) {
    // A video that ends without counting as watched gives nothing, and the button stays as it is.
    if (watched) callback.Invoke();
  };
  AD::Instance().ShowVideo(adPos, ADId::None, {this, onEnd});
}
