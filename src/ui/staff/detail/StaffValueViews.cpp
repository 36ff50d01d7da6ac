/*
 * Shows the figures of a staff member: attributes with their gain and any running lift, and what a
 * score is worth at given rates. StaffDetailAttributeUI fills one cell for each attribute it shows
 * and calls RefreshUI, which notes the value without lifts, draws it and starts a routine that
 * keeps redrawing. The cells hold a plain pointer to the model, so the model must outlive that
 * routine. StaffScoreAddUI works apart from this and passes one score and a rate to each of its
 * cells.
 */
#include "ui/staff/detail/StaffValueViews.h"

#include <cmath>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/AttributeRows.h"
#include "data/config/rows/StaffRows.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/roles/staff/StaffSkill.h"
#include "ui/staff/detail/StaffDetailModel.h"

namespace {

constexpr int kSecondsText = 9013;
constexpr int kTimeDivisor = 1000;
constexpr int kRateDivisor = 10000;
constexpr float kBoostRedrawSeconds = 0.25f;

}  // namespace

void StaffDetailAttributeCell::Describe(engine::Type<StaffDetailAttributeCell>& type) {
  type.Required("icon", &StaffDetailAttributeCell::icon)
      .Required("nameText", &StaffDetailAttributeCell::nameText)
      .Required("valueText", &StaffDetailAttributeCell::valueText)
      .Required("addText", &StaffDetailAttributeCell::addText)
      .Field("boostText", &StaffDetailAttributeCell::boostText)
      .Field("addTextShowTime", &StaffDetailAttributeCell::addTextShowTime);
}

std::string StaffDetailAttributeCell::ValueText(const IndivAttribute& attribute, float value) {
  using enum IndivAttributeType;
  const bool isTimeSaved = attribute.AttributeType() == CookingTime || attribute.AttributeType() == PrepTime;
  // Percent only picks the form here; the value itself is not divided. For kTimeDivisor 1.5
  // becomes "1.50" with the seconds text, led by a minus for cooking and preparation time, where
  // the value is time saved. For kRateDivisor 0.125 becomes "12.50%".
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
    // Cells are used again, so the alpha is set both ways: a row without an icon hides the image,
    // and the next row with one brings it back.
    icon->SetAlpha(row->icon.empty() ? 0 : 1);
  }
  nameText->SetText(attribute.NameString());
  // Both are stored before ShowValue, which reads them now and again on each redraw.
  attribute_ = attribute;
  model_ = &model;

  const bool isAbility = attribute.AttributeType() == IndivAttributeType::Ability;
  float base = StaffManager::GetAttrBeanVal(attribute.AttributeType(), model.Row().id, model.StaffLevel, model.Star, {},
                                            model.Record().get(), /*isEfficient=*/isAbility, /*isShowProp=*/false);
  // The ability is cut to a whole number before the subtraction, so the gain matches the figures
  // on screen: from 10.6 to 12.4 reads as 12 - 10 = 2.
  if (isAbility) base = std::trunc(base);
  // The exchange stores the new value and returns the previous one: after 120, a value of 135
  // gives a gain of 15 and leaves 135 for next time. On the first refresh the previous value is 0,
  // so the text holds the whole value, but it stays hidden until PlayValueAnim.
  addText->SetText(ValueText(attribute, base - std::exchange(oldVal, base)));
  addText->GetNode().SetActive(false);
  // Both routines of the previous refresh end here; otherwise a second redraw loop would run
  // beside the first.
  addRoutine_.Stop();
  boostRoutine_.Stop();
  ShowValue();
  boostRoutine_ = StartRoutine(FollowBoost());
}

void StaffDetailAttributeCell::ShowValue() {
  const IndivAttributeType type = attribute_.AttributeType();
  const StaffDetailModel& model = *model_;
  const bool isAbility = type == IndivAttributeType::Ability;
  // Except for the ability, this value includes running lifts, unlike the one that RefreshUI
  // compares between levels.
  float val = StaffManager::GetAttrBeanVal(type, model.Row().id, model.StaffLevel, model.Star, {}, model.Record().get(),
                                           /*isEfficient=*/isAbility, /*isShowProp=*/!isAbility);
  if (isAbility) val = std::trunc(val);
  valueText->SetText(ValueText(attribute_, val));

  // The skill of this member that lifts the value now, and how much that adds to what it would be without it.
  const StaffSkill* lift = nullptr;
  if (const auto record = model.Record(); record && !isAbility) {
    for (const auto& skill : record->StaffSkills()) {
      if (skill && skill->TriggerType() == StaffSkill::SkillTriggerType::Trigger && skill->EndTime() > 0 &&
          skill->IsAttrId(type)) {
        // The first match ends the search, so one skill supplies the name and the time left.
        lift = skill.get();
        break;
      }
    }
  }
  const float lifted = lift ? val - StaffManager::GetAttrBeanVal(type, model.Row().id, model.StaffLevel, model.Star, {},
                                                                 model.Record().get(), false, false)
                            : 0;
  // The small threshold keeps rounding noise of the subtraction from showing as a lift.
  const bool isLifted = lift && std::abs(lifted) > 1e-4f;
  if (boostText) {
    // The lifted figure takes the lift's colour, so that it reads as lifted and not as the member's own.
    if (!valueColor_) valueColor_ = valueText->GetColor();
    // The label's own colour is read once, before its first change here. Read later, it could be
    // the lift's colour, and the value would never return to its own.
    valueText->SetColor(isLifted ? boostText->GetColor() : *valueColor_);
    boostText->GetNode().SetActive(isLifted);
    if (isLifted) {
      const std::string amount = ValueText(attribute_, lifted);
      // A saved time already starts with a minus, so only other amounts get a plus: 0.05 of a rate
      // reads "+5.00%". The time left is rounded up, so 2.1 shows as 3 and a running lift never
      // shows 0.
      boostText->SetText(engine::Format("{0} {1}{2} {3}{4}", lift->Name(), amount.starts_with('-') ? "" : "+", amount,
                                        static_cast<int>(std::ceil(lift->EndTime())),
                                        engine::Texts::Get(kSecondsText)));
    }
  }
}

// Lifts start and end while the profile is open: the value follows them, and the time left counts down.
engine::Routine StaffDetailAttributeCell::FollowBoost() {
  while (true) {
    // The wait comes first because RefreshUI has just drawn the value. The loop has no end of its
    // own and runs until its handle is stopped.
    co_await engine::WaitSeconds(kBoostRedrawSeconds);
    ShowValue();
  }
}

void StaffDetailAttributeCell::PlayValueAnim() {
  // A repeated call starts the full time again; without the stop, the earlier routine would hide
  // the text too soon.
  addRoutine_.Stop();
  addRoutine_ = StartRoutine(OnShowAddText());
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
  // The gain depends on each attribute getting the same cell again, since oldVal lives in the
  // cell. In another order a gain would be the difference between two unrelated attributes.
  cells_.Clear();
  for (const IndivAttribute& attribute : StaffManager::GetStaffAttr(model.Row().id, model.StaffLevel, model.Star)) {
    if (attribute.AttributeType() == IndivAttributeType::Ability) continue;
    StaffDetailAttributeCell& cell = *cells_.Add();
    cell.GetNode().SetSiblingIndex(cells_.Items().Count() - 1);
    cell.RefreshUI(attribute, model);
    // This must follow RefreshUI, which writes the gain but also hides it and stops its routine.
    if (isUpLevel) cell.PlayValueAnim();
  }
}

void StaffScoreAddCell::Describe(engine::Type<StaffScoreAddCell>& type) {
  type.Required("numberText", &StaffScoreAddCell::numberText).Required("bonusIcon", &StaffScoreAddCell::bonusIcon);
}

void StaffScoreAddCell::OnShow(int score, int rate) {
  // The product is widened first, as 300000 * 12000 is beyond a 32-bit int. A score of 500 at a
  // rate of 12000 gives 600.
  const double share = static_cast<float>(int64_t{score} * rate) / double{kRateDivisor};
  numberText->SetText(std::to_string(engine::ToInt(share)));
  // A rate of exactly 10000 leaves the score unchanged and gets no icon.
  bonusIcon->SetActive(rate > kRateDivisor);
}

void StaffScoreAddUI::Describe(engine::Type<StaffScoreAddUI>& type) { type.Required("cells", &StaffScoreAddUI::cells); }

void StaffScoreAddUI::OnShow(int score, const engine::List<int>& rates) {
  // The rate is the second of each pair: cell 0 reads rates[1], cell 1 reads rates[3]. The list
  // therefore needs two entries for each cell.
  for (int i = 0; i < cells.Count(); ++i) cells[i]->OnShow(score, rates[2 * i + 1]);
}
