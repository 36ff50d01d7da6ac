/*
 * Draws the upper part of the staff details from a StaffDetailModel, and small labels for a job or
 * a character from a config row. OnShow takes the level and star from the model and the fixed
 * facts from the row, then hands each part to its own widget. The player's record, where there is
 * one, decides how the face and the figure are drawn. OnShow can run again at any time, since it
 * replaces what it drew before.
 */
#include "ui/staff/detail/StaffBaseInfoUI.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "framework/assets/Assets.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "ui/items/ItemGridCell.h"
#include "ui/staff/StaffFace.h"
#include "ui/staff/detail/StaffDetailModel.h"
#include "ui/staff/detail/StaffValueViews.h"

void StaffBaseInfoUI::Describe(engine::Type<StaffBaseInfoUI>& type) {
  type.Required("face", &StaffBaseInfoUI::face)
      .Required("qualityBg", &StaffBaseInfoUI::qualityBg)
      .Required("attributes", &StaffBaseInfoUI::attributes)
      .Required("shardBar", &StaffBaseInfoUI::shardBar)
      .Required("shardCell", &StaffBaseInfoUI::shardCell)
      .Required("starBar", &StaffBaseInfoUI::starBar)
      .Required("roleAnchor", &StaffBaseInfoUI::roleAnchor)
      .Required("starButton", &StaffBaseInfoUI::starButton);
}

// Quality 3 is orange and 2 is purple; any other value falls through to blue.
std::string StaffBaseInfoUI::GetQualityBgUrl(int quality) {
  return quality == 3 ? "ui_worker_orange" : quality == 2 ? "ui_worker_purple" : "ui_worker_blue";
}

void StaffBaseInfoUI::OnShow(const StaffDetailModel& model, bool isUpLevel) {
  const Korvel::StaffConfig& row = model.Row();
  const auto staff = model.Record();
  // Stars are earned by somebody on the payroll: an applicant shows their badges, but nothing to promote yet.
  starButton->SetActive(model.IsOwnView() && staff);
  // The record is used only in the player's own view. Otherwise the face comes from the bare row,
  // which has no state to show.
  if (staff && model.IsOwnView()) {
    face->Show(*staff);
  } else {
    face->Show(row);
    face->HideState();
  }
  face->ShowRank(model.StaffLevel, model.Star, model.Score());
  ShowFigure(model);
  EngineEx::SetSprite(qualityBg, GetQualityBgUrl(row.quality));
  attributes->OnShow(model, isUpLevel);
  ShowShards(row, model.Star);
  // The bar takes a fraction: 3 stars give 3 / 5 = 0.6.
  starBar->SetValue(static_cast<float>(model.Star) / kMaxStars);
}

void StaffBaseInfoUI::ShowFigure(const StaffDetailModel& model) {
  // Every refresh comes through here, so without this the figures would pile up under the anchor.
  if (figure_) figure_->Destroy();
  const auto staff = model.Record();
  const auto person = staff ? staff->PersonConfig() : StaffFace::PersonOf(model.Row());
  if (person && !person->res2.empty()) figure_ = Assets::Instantiate(person->res2, roleAnchor);
}

void StaffBaseInfoUI::ShowShards(const Korvel::StaffConfig& row, int star) {
  int need = 0;
  const auto starRow = GameDataHelp::Instance().GetStaffStarCfg(row.id, star);
  // The cost is a flat list of item and amount pairs, hence the step of two. With a cost of
  // {shards, 20, other, 500} the need is 20. The bound i + 1 skips an unpaired last entry, and
  // without a star row the need stays 0.
  for (int i = 0; starRow && i + 1 < starRow->cost.Count(); i += 2) {
    if (starRow->cost[i] == row.shards) need = starRow->cost[i + 1];
  }
  shardBar->SetMaxValue(static_cast<float>(need));
  shardBar->SetValue(static_cast<float>(PropsManager::Instance().GetPropsCount(row.shards)));
  shardCell->OnShow2(row.shards, need);
}

void StaffLabelUIBind::Describe(engine::Type<StaffLabelUIBind>& type) {
  type.Required("icon", &StaffLabelUIBind::icon)
      .Required("text", &StaffLabelUIBind::text)
      .Required("labelType", &StaffLabelUIBind::labelType);
}

void StaffLabelUIBind::OnShow(const Korvel::StaffConfig& row) {
  const auto show = [this](const std::string& sprite, int textId) {
    EngineEx::SetSprite(icon, sprite);
    text->SetText(engine::Texts::Get(textId));
  };
  // The type is set on the component through Describe. For another type, or when the lookup finds
  // nothing, the icon and text stay as they were.
  if (labelType == kJob) {
    if (const auto job = GameDataHelp::Instance().GetJobConfigById(row.job)) show(job->ico, job->job_name);
  } else if (labelType == kCharacter) {
    const auto isTheirs = [&](auto character) { return character->character_id == row.character; };
    if (const auto character = Korvel::ConfigMgr::GetAll<Korvel::StaffFettersConfig>().Find(isTheirs)) {
      show(character->icon, character->name);
    }
  }
}
