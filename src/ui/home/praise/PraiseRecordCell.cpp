/*
 * Draws one review: its text, its good or bad mark and its time, then the guest behind it when
 * both the player's favour data and the customer row are found. SetRecordData stores the inputs
 * and redraws the whole cell. The redraw also decides what a tap does, because OnInfoDetail opens
 * the detail page only for the guest that RefreshUI left in _customerConfig.
 */
#include "ui/home/praise/PraiseRecordCell.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/PraiseRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/restaurant/guests/CustomerData.h"
#include "ui/home/handbook/HandbookDetailPanel.h"

namespace {

constexpr int kGoodReview = 1;

// The face of a guest kind: the icon of its person's first look.
std::string CustomerFace(const Korvel::CustomerConfig& customer) {
  GameDataHelp& tables = GameDataHelp::Instance();
  const auto person = tables.GetPersonConfigById(customer.res_id);
  // A missing person, an empty skin list or a missing skin row each yield an empty icon name, so
  // the caller needs no checks of its own.
  if (!person || person->skin.empty()) return {};
  const auto skin = tables.GetSkinConfigById(person->skin[0]);
  return skin ? skin->icon : std::string();
}

}  // namespace

void PraiseRecordCell::Describe(engine::Type<PraiseRecordCell>& type) {
  type.Base<UIBind>()
      .Required("contentText", &PraiseRecordCell::contentText)
      .Required("timeText", &PraiseRecordCell::timeText)
      .Required("icon", &PraiseRecordCell::icon)
      .Required("customerIcon", &PraiseRecordCell::customerIcon)
      .Required("favoLvText", &PraiseRecordCell::favoLvText)
      .Required("favoScoreText", &PraiseRecordCell::favoScoreText)
      .Field("customerNode", &PraiseRecordCell::customerNode)
      .Action("OnInfoDetail", &PraiseRecordCell::OnInfoDetail);
}

void PraiseRecordCell::SetRecordData(const PraiseRecord& value, int workStaffScore, int times) {
  // All three values are stored before the redraw, which reads them from the members and not from
  // arguments.
  record = value;
  _workStaffScore = workStaffScore;
  _times = times;
  RefreshUI();
}

void PraiseRecordCell::OnInfoDetail() {
  // Null means that the review has no guest to show, so the tap does nothing.
  if (!_customerConfig) return;
  Korvel::UIManager::Instance().Show<HandbookDetailPanel>({.layer = 11, .param = _customerConfig});
}

void PraiseRecordCell::RefreshUI() {
  GameDataHelp& tables = GameDataHelp::Instance();
  const auto info = tables.GetPraiseInfoConfigById(record.cfgId);
  std::string text;
  if (info) {
    const std::string& desc = Korvel::LocalizationManager::GetString(info->desc);
    // Only a positive food id is looked up. Without a dish, the description is shown as it stands,
    // with no name put into it.
    const auto dish = record.foodId > 0 ? tables.GetFoodConfigById(record.foodId) : nullptr;
    text = dish ? engine::Format(desc, Korvel::LocalizationManager::GetString(dish->name)) : desc;
  }
  contentText->SetText(text);
  // A review whose row is missing gets the same icon as one that is not good.
  EngineEx::SetSprite(icon, info && info->type == kGoodReview ? "UI_Icon_Item_haoping_01" : "UI_Icon_Item_haoping_02");
  // A review left three times in a row shows its time followed by "×3"; a single one shows the
  // time alone.
  timeText->SetText(_times > 1 ? engine::Format("{0}  ×{1}", record.time, _times) : record.time);

  // A cell is reused: what a guest shows is cleared first.
  _customerConfig = nullptr;
  if (customerNode) customerNode->SetActive(false);
  favoLvText->SetText("");
  favoScoreText->SetText("");
  // A negative id means no guest, and the cell stays in the cleared state set above.
  if (record.customerId < 0) return;
  // Id 0 is shown as guest kind 1; positive ids are used as they are, so 4 stays 4.
  const int kind = record.customerId == 0 ? 1 : record.customerId;
  const engine::Shared<CustomerData> favour = GameData::Instance().GetUnlockCustomerData(kind);
  const auto customer = tables.GetCustomerConfigById(kind);
  if (!favour || !customer) return;
  if (customerNode) customerNode->SetActive(true);
  favoLvText->SetText(std::to_string(favour->FavoLv()));
  favoScoreText->SetText(UtilTool::StrNeedFormat(_workStaffScore, favour->GetFavoScore(), {}, StrColorType::Blue));
  // Set only after both lookups succeed, so a tap can never open the page of the guest this cell
  // showed before.
  _customerConfig = customer;
  EngineEx::SetSprite(customerIcon, CustomerFace(*customer));
}
