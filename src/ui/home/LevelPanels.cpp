#include "ui/home/LevelPanels.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/LevelRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/staff/StaffManager.h"
#include "ui/growth/store/StorePanel.h"

namespace {

LevelManager& Levels() { return LevelManager::Instance(); }

LevelManager::Row RowOf(int level) { return GameDataHelp::Instance().GetPlayerLevelConfigByLevel(level); }

// Full when nothing is needed.
float Share(int have, int need) { return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1; }

}  // namespace

void ShowRank(const Korvel::PlayerLevelConfig& level, engine::Ref<engine::Image> icon,
              engine::Ref<Korvel::StarLevelSlider> stars) {
  if (icon) EngineEx::SetSprite(icon, level.icon);
  if (!stars) return;
  stars->SetMax(level.max_star);
  stars->SetValue(Share(level.star, level.max_star));
  stars->Refresh();
}

void ScoreCell::Describe(engine::Type<ScoreCell>& type) {
  type.Required("scoreType", &ScoreCell::scoreType)
      .Required("slider", &ScoreCell::slider)
      .Field("sliderText", &ScoreCell::sliderText)
      .Field("isPlayerLevel", &ScoreCell::isPlayerLevel)
      .Action("OnFacility", &ScoreCell::OnFacility);
}

void ScoreCell::OnEnable() {
  RefreshUI();
  game::event().Add(this, MsgType::PlayerScoreChange, {this, &ScoreCell::RefreshUI});
}

void ScoreCell::OnDisable() { game::event().RemoveAll(this); }

void ScoreCell::OnShow(LevelManager::Row level) {
  _levelConfig = level;
  RefreshUI();
}

void ScoreCell::RefreshUI() {
  const LevelManager::Row level = isPlayerLevel ? Levels().PlayerLevelConfig() : _levelConfig;
  if (!level) return;
  const bool isStaff = scoreType == ScoreType::Staff;
  const int score = isStaff ? StaffManager::Instance().GetAllStaffScore() : Levels().GetLevelScore(scoreType);
  const int need = isStaff ? level->staff : scoreType == ScoreType::Recipe ? level->food : level->build;
  if (sliderText) sliderText->SetText(std::to_string(score));
  EngineEx::SetSprite(slider->fill->GetComponent<engine::Image>(),
                      score < need ? "ui_common_9p_pro_b_green" : "ui_common_9p_pro_a_green");
  slider->SetValue(Share(score, need));
}

void ScoreCell::OnFacility() {
  const auto cheapest = FacilityManager::Instance().GetMinGoldFacilityConfig();
  if (scoreType != ScoreType::Decor || !cheapest) return;
  if (cheapest->preID > 0) return StorePanel::Open(cheapest);
  StorePanel::Open(GameDataHelp::Instance().GetFacilityAreaMap(cheapest->sub_id));
}

void PlayerLevelPanel::Describe(engine::Type<PlayerLevelPanel>& type) {
  using Self = PlayerLevelPanel;
  type.Base<BaseUI>()
      .Required("levelText", &Self::levelText)
      .Required("expText", &Self::expText)
      .Required("descText", &Self::descText)
      .Required("levelNameText", &Self::levelNameText)
      .Required("previewText", &Self::previewText)
      .Required("expSlider", &Self::expSlider)
      .Required("levelIcon", &Self::levelIcon)
      .Field("star", &Self::star)
      .Required("scoreList", &Self::scoreList)
      .Required("limit", &Self::limit)
      .Required("preview", &Self::preview)
      .Action("OnNext", &Self::OnNext)
      .Action("OnPream", &Self::OnPream);
}

void PlayerLevelPanel::Browse(int level) {
  const LevelManager::Row row = RowOf(level);
  if (!row) return;
  _playerLevel = level;
  const int exp = Levels().PlayerExp();
  const int need = Levels().GetUpLevelNeedExp(level);
  levelText->SetText(std::to_string(Levels().PlayerLevel()));
  expText->SetText(fmt::format("{}/{}", exp, need < 0 ? exp : need));
  expSlider->SetValue(Share(exp, need));
  ShowRank(*row, levelIcon, star);
  descText->SetTextId(row->des);
  levelNameText->SetTextId(row->name);

  const bool isReached = level <= Levels().PlayerLevel();
  limit->SetActive(isReached);
  preview->SetActive(!isReached);
  if (!isReached) return previewText->SetTextId(row->preview);
  for (const auto& bar : scoreList) bar->OnShow(row);
}

void PlayerLevelupPanel::Describe(engine::Type<PlayerLevelupPanel>& type) {
  using Self = PlayerLevelupPanel;
  type.Base<BaseUI>()
      .Required("levelText", &Self::levelText)
      .Required("levelText2", &Self::levelText2)
      .Required("desc1Text", &Self::desc1Text)
      .Required("desc2Text", &Self::desc2Text)
      .Field("levelIcon", &Self::levelIcon)
      .Field("levelIcon2", &Self::levelIcon2)
      .Field("star1", &Self::star1)
      .Field("star2", &Self::star2)
      .Action("OnUpLevel", &Self::OnUpLevel);
}

void PlayerLevelupPanel::OnShow(const std::any&) {
  const Korvel::PlayerLevelConfig& now = *RowOf(Levels().PlayerLevel());
  const Korvel::PlayerLevelConfig& next = *RowOf(Levels().PlayerLevel() + 1);
  levelText->SetTextId(now.name);
  desc1Text->SetTextId(now.des);
  ShowRank(now, levelIcon, star1);
  levelText2->SetTextId(next.name);
  desc2Text->SetTextId(next.des);
  ShowRank(next, levelIcon2, star2);
}

void PlayerLevelupPanel::OnUpLevel() {
  Levels().SetPlayerUpLevel(1);
  Hide();
}
