#include "ui/staff/detail/StaffValueViews.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/AttributeRows.h"
#include "data/config/rows/StaffRows.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffManager.h"
#include "ui/staff/detail/StaffDetailModel.h"

namespace {

constexpr int kSecondsText = 9013;
constexpr int kTimeDivisor = 1000;
constexpr int kRateDivisor = 10000;

}  // namespace

void StaffDetailAttributeCell::Describe(engine::Type<StaffDetailAttributeCell>& type) {
  type.Required("icon", &StaffDetailAttributeCell::icon)
      .Required("nameText", &StaffDetailAttributeCell::nameText)
      .Required("valueText", &StaffDetailAttributeCell::valueText)
      .Required("addText", &StaffDetailAttributeCell::addText)
      .Field("addTextShowTime", &StaffDetailAttributeCell::addTextShowTime);
}

std::string StaffDetailAttributeCell::ValueText(const IndivAttribute& attribute, float value) {
  using enum IndivAttributeType;
  const bool isTimeSaved = attribute.AttributeType() == CookingTime || attribute.AttributeType() == PrepTime;
  switch (engine::ToInt(attribute.Percent())) {
    case kTimeDivisor:
      return engine::Format("{0}{1:f2}{2}", isTimeSaved ? "-" : "", value, engine::Texts::Get(kSecondsText));
    case kRateDivisor: return engine::Format("{0:f2}%", value * 100);
    default: return std::to_string(engine::ToInt(value));
  }
}

void StaffDetailAttributeCell::RefreshUI(const IndivAttribute& attribute, const StaffDetailModel& model) {
  // Without a row the icon stays as it was.
  if (const auto row = GameDataHelp::Instance().GetAttributeConfigById(attribute.Id())) {
    EngineEx::SetSprite(icon, row->icon);
    icon->SetAlpha(row->icon.empty() ? 0 : 1);
  }
  nameText->SetText(attribute.NameString());

  const bool isAbility = attribute.AttributeType() == IndivAttributeType::Ability;
  float val = StaffManager::GetAttrBeanVal(attribute.AttributeType(), model.Row().id, model.StaffLevel, model.Star, {},
                                           model.Record().get(), /*isEfficient=*/isAbility, /*isShowProp=*/!isAbility);
  if (isAbility) val = std::trunc(val);
  valueText->SetText(ValueText(attribute, val));
  addText->SetText(ValueText(attribute, val - std::exchange(oldVal, val)));
  addText->GetNode().SetActive(false);
}

void StaffDetailAttributeCell::PlayValueAnim() {
  StopAllRoutines();
  StartRoutine(OnShowAddText());
}

engine::Routine StaffDetailAttributeCell::OnShowAddText() {
  addText->GetNode().SetActive(true);
  co_await engine::WaitSeconds(addTextShowTime);
  addText->GetNode().SetActive(false);
}

void StaffDetailAttributeUI::Describe(engine::Type<StaffDetailAttributeUI>& type) {
  type.Required("cellTemplate", &StaffDetailAttributeUI::cellTemplate);
}

void StaffDetailAttributeUI::OnShow(const StaffDetailModel& model, bool isUpLevel) {
  cells_.Init(cellTemplate);
  cells_.Clear();
  for (const IndivAttribute& attribute : StaffManager::GetStaffAttr(model.Row().id, model.StaffLevel, model.Star)) {
    if (attribute.AttributeType() == IndivAttributeType::Ability) continue;
    StaffDetailAttributeCell& cell = *cells_.Add();
    cell.GetNode().SetSiblingIndex(cells_.Items().Count() - 1);
    cell.RefreshUI(attribute, model);
    if (isUpLevel) cell.PlayValueAnim();
  }
}

void StaffScoreAddCell::Describe(engine::Type<StaffScoreAddCell>& type) {
  type.Required("numberText", &StaffScoreAddCell::numberText).Required("bonusIcon", &StaffScoreAddCell::bonusIcon);
}

void StaffScoreAddCell::OnShow(int score, int rate) {
  const double share = static_cast<float>(int64_t{score} * rate) / double{kRateDivisor};
  numberText->SetText(std::to_string(engine::ToInt(share)));
  bonusIcon->SetActive(rate > kRateDivisor);
}

void StaffScoreAddUI::Describe(engine::Type<StaffScoreAddUI>& type) { type.Required("cells", &StaffScoreAddUI::cells); }

void StaffScoreAddUI::OnShow(int score, const engine::List<int>& rates) {
  for (int i = 0; i < cells.Count(); ++i) cells[i]->OnShow(score, rates[2 * i + 1]);
}
