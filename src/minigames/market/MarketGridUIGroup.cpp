/*
 * Runs one shelf: its locked look, the test for a match and the clear that follows. A clear has
 * two steps: RemoveItemId ends it in the model and shows the goods behind, then RefreshGridUI
 * rebinds the cells and sends MarketItemRemove. MarketItemGroup offers both as named actions, and
 * FinishClear runs whatever is left of them at once. closeGridState is true while a clear runs and
 * clearEnded once its first step has been taken, so neither step is done twice.
 */
#include "minigames/market/MarketGridUIGroup.h"

#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "game/world/effects/EffectHelp.h"
#include "minigames/market/MarketCellData.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketUICell.h"

namespace {

constexpr int kSpecialShelfLockText = 816;
constexpr const char* kShelfClearClip = "A_MarketShelfClear";

}  // namespace

void MarketGridUIGroup::Describe(engine::Type<MarketGridUIGroup>& type) {
  type.Base<Component>()
      .Required("id", &MarketGridUIGroup::id)
      .Required("unlock", &MarketGridUIGroup::unlock)
      .Required("box", &MarketGridUIGroup::box)
      .Required("itemGroup", &MarketGridUIGroup::itemGroup)
      .Field("lockTxt", &MarketGridUIGroup::lockTxt)
      .Required("cellList", &MarketGridUIGroup::cellList)
      .Field("scaleAnim", &MarketGridUIGroup::scaleAnim)
      .Field("isSpecialGrid", &MarketGridUIGroup::isSpecialGrid);
}

void MarketGridUIGroup::OnEnable() {
  game::event().Add(this, MsgType::MarketCheckMatch, {this, &MarketGridUIGroup::CheckMatch});
}

void MarketGridUIGroup::OnDisable() { game::event().RemoveAll(this); }

void MarketGridUIGroup::SetUnlockState(bool unlocked) {
  isUnlock = unlocked;
  // The special shelf is off the board until the board is dead or the shelf is open; an ordinary
  // one keeps its place while locked.
  if (isSpecialGrid) GetNode().SetActive(GameData::MarketData()->GetIsDead() || unlocked);
  unlock->SetActive(!unlocked);
  box->SetActive(unlocked);
  itemGroup->SetActive(unlocked);
  // A disabled shelf drops its events in OnDisable, so a locked one does not answer
  // MarketCheckMatch.
  SetEnabled(unlocked);
  if (lockTxt) {
    lockTxt->SetText(isSpecialGrid ? Korvel::LocalizationManager::GetString(kSpecialShelfLockText)
                                   : MarketGameController::Instance().UnlockStr(id));
  }
  closeGridState = false;
  clearEnded = false;
}

void MarketGridUIGroup::SetBlockShow() {
  bool deep = false;
  // One deep stack is enough for the whole shelf: 1, 1 and 2 items give true for all three cells,
  // 1, 1 and 1 give false.
  for (const auto& cell : cellList) {
    if (cell && cell->CellData() && cell->CellData()->ItemCount() > 1) deep = true;
  }
  for (const auto& cell : cellList) {
    if (cell) cell->SetBlockShow(deep);
  }
}

engine::Ref<engine::ClipPlayer> MarketGridUIGroup::ScaleAnim() {
  if (!scaleAnim && itemGroup) scaleAnim = itemGroup->GetComponent<engine::ClipPlayer>();
  return scaleAnim;
}

void MarketGridUIGroup::CheckMatch() {
  if (cellList.Count() < 3 || !isUnlock) return;
  for (const auto& cell : cellList) {
    if (!cell || !cell->CellData() || !cell->CellData()->GetLastOneItem()) return;
  }
  MarketGameController& controller = MarketGameController::Instance();
  switch (controller.CheckShelfMatch(id, cellList[1])) {
    case MarketGameController::MatchResult::Blanks:
      SetCellData();
      closeGridState = false;
      // Blanks may have been the last of the board: its wait starts now, as after any clear.
      game::event().Send(MsgType::MarketItemRemove);
      break;
    case MarketGameController::MatchResult::Clear: {
      // Both flags are set before the clip starts, because FinishClear returns at once unless
      // closeGridState is true. It is called below when the clip cannot play, so that the shelf
      // does not stay closing.
      closeGridState = true;
      clearEnded = false;
      Core::PlayUISound(controller.clearGridSoundPath);
      const auto anim = ScaleAnim();
      if (!anim || !GetNode().IsActiveInHierarchy() || !anim->Play(kShelfClearClip)) FinishClear();
      break;
    }
    case MarketGameController::MatchResult::Busy:
    case MarketGameController::MatchResult::None: break;
  }
}

void MarketGridUIGroup::SetCellData() {
  for (const auto& cell : cellList) {
    if (cell) cell->SetData(cell->CellData());
  }
  closeGridState = false;
}

void MarketGridUIGroup::RemoveItemId() {
  if (!closeGridState || std::exchange(clearEnded, true)) return;
  MarketGameController& controller = MarketGameController::Instance();
  if (!controller.IsShelfClosing(id)) return;  // the board ended it already
  // The effects go first, while the stacks still hold the cleared goods; after EndShelfClear the
  // empty test would look at what is left.
  for (const auto& cell : cellList) {
    if (!cell || !cell->CellData() || cell->CellData()->items.empty()) continue;
    EffectHelp::Instance().PlayEffect(controller.clearEffPath, engine::Ref<engine::Node>(&cell->GetNode()),
                                      controller.clearEffTime);
  }
  controller.EndShelfClear(id);
  // The goods behind are at the front now; the cells show them at once, while the shelf finishes its animation.
  for (const auto& cell : cellList) {
    if (cell) cell->SetData(cell->CellData());
  }
}

void MarketGridUIGroup::RefreshGridUI() {
  if (!closeGridState) return;
  // SetCellData also lowers closeGridState, so a repeated call returns above, and listeners of
  // MarketItemRemove find this shelf's clear over.
  SetCellData();
  // A clip stopped half way can leave the group scaled.
  if (itemGroup) itemGroup->SetLocalScale(engine::Vec3(1, 1, 1));
  game::event().Send(MsgType::MarketItemRemove);
}

void MarketGridUIGroup::FinishClear() {
  if (!closeGridState) return;
  if (const auto anim = ScaleAnim()) anim->Stop();
  // RemoveItemId has to run before RefreshGridUI, which lowers the flag it needs. If the first
  // step was taken before the clip stopped, clearEnded makes this call do nothing and only the
  // second step is left.
  RemoveItemId();
  RefreshGridUI();
}

void MarketItemGroup::Describe(engine::Type<MarketItemGroup>& type) {
  type.Base<Component>()
      .Field("marketGridUIGroup", &MarketItemGroup::marketGridUIGroup)
      .Action("PlayScaleAnimEnd", &MarketItemGroup::PlayScaleAnimEnd)
      .Action("RefreshGridUI", &MarketItemGroup::RefreshGridUI);
}

// Takes only the first step; the shelf stays closing until RefreshGridUI follows.
void MarketItemGroup::PlayScaleAnimEnd() {
  if (marketGridUIGroup) marketGridUIGroup->RemoveItemId();
}

void MarketItemGroup::RefreshGridUI() {
  if (marketGridUIGroup) marketGridUIGroup->RefreshGridUI();
}
