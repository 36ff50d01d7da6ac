/*
 * Fills the widgets with which the branch screens show a staff member, and holds small helpers for
 * those screens. The data comes from the member and from config rows, and a missing row is passed
 * over instead of failing.
 */
#include "minigames/street/branch/BranchStaffLook.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/BranchStoreData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"

void BranchStaffLook::Show(const StaffData& staff) const {
  if (name) name->SetText(staff.Name());
  if (score) score->SetText(std::to_string(staff.Score()));
  if (const auto skin = staff.SkinConfig()) EngineEx::SetSprite(portrait, skin->icon);
  if (const auto frame = staff.StaffQualityCfg()) EngineEx::SetSprite(quality, frame->picture);
  if (!fetter) return;
  const auto row = staff.StaffConfig();
  const auto character = row ? Korvel::ConfigMgr::Get<Korvel::StaffFettersConfig>(row->character) : nullptr;
  // Hidden when there is no character row, so that a widget used again for another member does not
  // keep the icon of the one before.
  fetter->GetNode().SetActive(character != nullptr);
  if (character) EngineEx::SetSprite(fetter, character->icon);
}

std::string BranchView::StoreName(const BranchStoreData& store) {
  const auto map = store.MapCfg();
  // A store without a map row gets an empty name.
  return map ? Korvel::LocalizationManager::GetString(map->name) : std::string();
}

// A missing node is skipped, so callers need not check optional widgets themselves.
void BranchView::SetActive(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

void BranchView::SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
