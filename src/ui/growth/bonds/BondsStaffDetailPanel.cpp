/*
 * Shows the levels of one staff bond and lets the player activate them. OnShow resolves the bond
 * id into the model, and the list then asks OnItemRender to fill one cell per level. Each cell
 * works out its own state through BondsRules and, on a tap, records the activation and redraws
 * itself. When the panel hides, it makes a visible staff page behind it show anew.
 */
#include "ui/growth/bonds/BondsStaffDetailPanel.h"

#include "data/config/ConfigTables.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/AttributeRows.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/panels/UIManager.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "ui/growth/bonds/BondsTexts.h"

using namespace BondsTexts;

void BondsStaffDetailModel::SetData(int bondId) { cfg = game::cfg().BondsConfig()[bondId]; }

// --- A level ---

void BondsStaffDetailCell::Describe(engine::Type<BondsStaffDetailCell>& type) {
  using Self = BondsStaffDetailCell;
  type.Required("titleText", &Self::titleText)
      .Required("descText", &Self::descText)
      .Required("notAchievedNode", &Self::notAchievedNode)
      .Required("canActivateNode", &Self::canActivateNode)
      .Required("activatedNode", &Self::activatedNode)
      .Field("roles", &Self::roles)
      .Action("OnTapActivate", &Self::OnTapActivate);
}

// Has to run before RefreshState, which dereferences row_ without a check. The row must not be
// null; OnShow ensures this by hiding the panel instead of building the list when no bond is
// found.
void BondsStaffDetailCell::SetData(engine::Ptr<const Korvel::BondsConfig> row, int kind, int index, int stars,
                                   int attributeId) {
  row_ = std::move(row);
  kind_ = kind;
  index_ = index;
  stars_ = stars;
  attribute_ = GameDataHelp::Instance().GetAttributeConfigById(attributeId);
  titleText->SetText(engine::Format(Text(kAllStars), stars));
  if (attribute_) descText->SetText(engine::Format(Text(kLevelBonus), CompAttribute::AttributeToString(attribute_)));
  RefreshState();
}

void BondsStaffDetailCell::RefreshState() {
  // The saved claim is asked first, so an activated level stays Activated whatever stars the
  // members have now. Only an unclaimed level is measured against its members.
  if (BondsRules::IsLevelActivated(*row_, index_)) {
    state_ = EActiveUIState::Activated;
  } else {
    state_ = BondsRules::IsLevelAchieved(*row_, index_) ? EActiveUIState::CanActivate : EActiveUIState::NotAchieved;
  }
  // The three nodes test the same state_, so exactly one of them is on after a refresh.
  notAchievedNode->SetActive(state_ == EActiveUIState::NotAchieved);
  canActivateNode->SetActive(state_ == EActiveUIState::CanActivate);
  activatedNode->SetActive(state_ == EActiveUIState::Activated);
  DrawMembers(*row_, roles, stars_);
}

void BondsStaffDetailCell::OnTapActivate() {
  // Only a level whose members all have the stars may be activated; the button of any other level does nothing.
  if (!row_ || !BondsRules::Activate(*row_, index_)) return;
  // The claim is already stored when the handler runs, so it sees the level as activated.
  if (onActivate) onActivate();
  RefreshState();
}

// --- The panel ---

void BondsStaffDetailPanel::Describe(engine::Type<BondsStaffDetailPanel>& type) {
  type.Base<BaseUI>()
      .Required("levelList", &BondsStaffDetailPanel::levelList)
      .Required("titleText", &BondsStaffDetailPanel::titleText);
}

void BondsStaffDetailPanel::OnShow(const std::any& bondId) {
  // The pointer form of any_cast gives null on a wrong type instead of throwing. The id must
  // therefore be passed as a plain int.
  if (const int* id = std::any_cast<int>(&bondId)) model_.SetData(*id);
  model_.isChangeUI = false;
  if (!model_.cfg) return Hide();
  titleText->SetText(Text(model_.cfg->name));
  // OnItemRender dereferences model_.cfg, so the list may be built only after the null check
  // above.
  levelList->Init(BondsRules::LevelCount(*model_.cfg), {this, &BondsStaffDetailPanel::OnItemRender});
}

void BondsStaffDetailPanel::OnHide() {
  // The staff page sums the levels again when it shows.
  if (const auto page = Korvel::UIManager::Instance().FindUI("BondsPanel")) {
    if (auto staff = page->GetNode().FindDeep("staffPage")) {
      // A page that is switched off is left alone, because the SetActive(true) below would
      // otherwise bring it up. For a visible one, off and on again triggers its show code.
      if (staff->IsActiveInHierarchy()) {
        staff->SetActive(false);
        staff->SetActive(true);
      }
    }
  }
}

void BondsStaffDetailPanel::OnItemRender(const engine::ListCell& cell) {
  const auto& bond = *model_.cfg;
  cell.node->SetName("level" + std::to_string(cell.index));
  cell.Get<BondsStaffDetailCell>()->SetData(model_.cfg, static_cast<int>(BondsRules::Kind::Staff), cell.index,
                                            BondsRules::LevelStars(bond, cell.index),
                                            BondsRules::LevelAttribute(bond, cell.index));
}
