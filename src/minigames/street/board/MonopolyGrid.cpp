/*
 * Draws one board square from its saved data and config row: its icons, its marks and the figures
 * standing on it. Init must run before SetItem, because the item is handed the row and the builder
 * that Init stores. While enabled, the square listens for two events, one that redraws it from its
 * row and one that adds a figure. Rewards are not worked out here: GetBoxReward and Interactive
 * pass the call on to the item, if there is one.
 */
#include "minigames/street/board/MonopolyGrid.h"

#include "data/config/GameDataHelp.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "engine/services/Random.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/widgets/EngineEx.h"
#include "minigames/street/board/MonopolyItem.h"
#include "minigames/street/board/MonopolyItemBuilder.h"
#include "minigames/street/board/MonopolyMap.h"
#include "minigames/street/board/MonopolyPlayer.h"
#include "minigames/street/board/StreetBoardTips.h"

namespace {

constexpr char kIconMoveClip[] = "A_MonopolyGridIconMove";
constexpr float kMarkDelay = 1;        // seconds before a square shows its mark again
constexpr int kBeatenText = 481134;    // "Beaten!"
constexpr float kPaidRingTime = 1.8f;  // seconds: as long as its rewards take to rise

// An empty sprite name hides the node, and a later name shows it again, so an icon can come and go
// as the row changes.
void ShowSprite(const engine::Ref<engine::SpriteRenderer>& renderer, const std::string& sprite) {
  if (!renderer) return;
  renderer->GetNode().SetActive(!sprite.empty());
  if (!sprite.empty()) EngineEx::SetSprite(renderer, sprite);
}

}  // namespace

void MonopolyGrid::Describe(engine::Type<MonopolyGrid>& type) {
  type.Base<Component>()
      .Field("isStayTrigger", &MonopolyGrid::isStayTrigger)
      .Field("type", &MonopolyGrid::type)
      .Field("gridId", &MonopolyGrid::gridId)
      .Field("investorsId", &MonopolyGrid::investorsId)
      .Field("cellIcon", &MonopolyGrid::cellIcon)
      .Field("icon", &MonopolyGrid::icon)
      .Field("rewardRateIcon", &MonopolyGrid::rewardRateIcon)
      .Field("levelText", &MonopolyGrid::levelText)
      .Field("myNode", &MonopolyGrid::myNode)
      .Field("enemyNode", &MonopolyGrid::enemyNode)
      .Field("otherNode", &MonopolyGrid::otherNode)
      .Field("animation", &MonopolyGrid::animation)
      .Field("iconAnimation", &MonopolyGrid::iconAnimation)
      .Field("targetNode", &MonopolyGrid::targetNode)
      .Field("targetText", &MonopolyGrid::targetText)
      .Field("paidNode", &MonopolyGrid::paidNode)
      .Field("duelNode", &MonopolyGrid::duelNode)
      .Field("beatenNode", &MonopolyGrid::beatenNode)
      .Field("beatenText", &MonopolyGrid::beatenText);
}

void MonopolyGrid::OnEnable() {
  Core::Event::EventManager& events = game::event();
  events.Add(this, MsgType::MonopolyInvestLevel, {this, &MonopolyGrid::OnInvestLevel});
  events.Add(this, MsgType::MonopolyRandomRole, {this, &MonopolyGrid::OnMonopolyRandomRole});
}

void MonopolyGrid::OnDisable() {
  game::event().RemoveAll(this);
  // A ring whose time was cut short goes with the board.
  _paidRings = 0;
  if (paidNode) paidNode->SetActive(false);
}

void MonopolyGrid::Init(engine::Ref<MonopolyItemBuilder> itemBuilder, const engine::Shared<MonopolyMapData>& data) {
  _itemBuilder = itemBuilder;
  _mapData = data;
  _gridData = data ? data->GetMonopolyGridData(gridId) : nullptr;
  // Reset first, so that a square without `myNode`, or without a sprite on it, ends up with 0 and
  // not the order from an earlier Init.
  _sortLayer = 0;
  if (myNode) {
    if (const auto mark = myNode->GetComponent<engine::SpriteRenderer>()) _sortLayer = mark->sortingOrder;
  }
  RefshGridCfg();
  RefreshPlaySkin();
  OnPlayIconAnim();
}

void MonopolyGrid::OnInvestLevel() { RefshGridCfg(); }

void MonopolyGrid::RefshGridCfg() {
  // The row is asked for again at each refresh, so a different row shows up here. Without one, the
  // square keeps its present look.
  _cfg = _gridData ? _gridData->GridCfg() : nullptr;
  if (!_cfg) return;
  cell = _cfg->cell;
  ShowSprite(cellIcon, _cfg->reward_icon);
  ShowSprite(rewardRateIcon, _cfg->bonus_icon);
  if (levelText) levelText->GetNode().SetActive(false);
  SetBelongType();
  if (icon && !_cfg->icon.empty()) EngineEx::SetSprite(icon, _cfg->icon);
  RefreshDuel();
}

void MonopolyGrid::RefreshDuel() {
  // A rival's square says that it is a battle: one comes when the token stops right on it. Once it is won, the chef
  // who still stands there sees that it is beaten; its next battle waits for the next stop.
  const bool rival = _gridData && _gridData->Type() == static_cast<int>(GridType::OpponentGrid) &&
                     _gridData->BelongType() == MonopolyBelongType::Opponent && _gridData->BattleId() > 0;
  // This can only be true for a rival's square, so the battle mark and the beaten mark never show
  // together; on other squares both are off.
  const bool beaten = rival && _gridData->IsBattleWin();
  if (duelNode) duelNode->SetActive(rival && !beaten);
  if (beatenNode) beatenNode->SetActive(beaten);
  if (beaten && beatenText) beatenText->text = Korvel::LocalizationManager::GetString(kBeatenText);
}

void MonopolyGrid::ShowAsDestination(bool on) {
  if (!targetNode) return;
  targetNode->SetActive(on);
  // The name is written only when the mark is switched on; the hidden text may keep an old one.
  if (on && targetText && _gridData)
    targetText->text = StreetBoardTips::SquareName(_gridData->GridId(), _gridData->Type());
}

std::optional<engine::Rect> MonopolyGrid::DestinationNameBounds() const {
  // A hidden mark has no bounds, even though its text still exists, so callers do not make room
  // for a name that is not seen.
  if (!targetNode || !targetText || !targetNode->IsActiveInHierarchy()) return std::nullopt;
  return targetText->WorldBounds();
}

void MonopolyGrid::ShowAsPaid() {
  if (!paidNode) return;
  paidNode->SetActive(true);
  // Each payment starts its own timer, and the count lets only the last one hide the ring. Paid at
  // 0 s and again at 1 s, the first timer ends at 1.8 s with one ring left, and the second hides
  // it at 2.8 s.
  ++_paidRings;
  StartRoutine(HidePaidRing());
}

engine::Routine MonopolyGrid::HidePaidRing() {
  co_await engine::WaitSeconds(kPaidRingTime);
  if (--_paidRings <= 0 && paidNode) paidNode->SetActive(false);
}

void MonopolyGrid::SetBelongType() {
  if (myNode) myNode->SetActive(false);
  if (enemyNode) enemyNode->SetActive(false);
  if (otherNode) otherNode->SetActive(true);
}

void MonopolyGrid::RefreshPlaySkin() {
  if (!_gridData) return;
  auto& enemies = _gridData->RoleIdList();
  for (const auto& enemy : engine::List(enemies)) {
    // One entry that is null or has no row empties the square's whole list, and no further figures
    // are added.
    if (!enemy || !enemy->StreetRandomCfg()) {
      enemies.clear();
      return;
    }
    AddMonopolyPlayer(enemy);
  }
}

void MonopolyGrid::AddMonopolyPlayer(const engine::Shared<MonopolyEnemyRole>& enemy) {
  if (!_itemBuilder || !enemy) return;
  const auto row = enemy->StreetRandomCfg();
  if (!row) return;
  const auto figure = _itemBuilder->SpawnPlayerItem(GridMonsterLayer());
  if (!figure) return;
  // The figure is given a place that counts from 0: `gridId` 5 becomes 4.
  figure->Init(enemy, row->role, gridId - 1, "idle");
  if (const auto board = GetComponentInParent<MonopolyMap>(true)) figure->ResetToMap(board);
}

void MonopolyGrid::OnMonopolyRandomRole(int mapId, int id, engine::Shared<MonopolyEnemyRole> enemy) {
  // The event is not addressed to one square, so each listener compares both the map and its own
  // id; otherwise the figure would appear on every listening square.
  if (!_gridData || mapId != _gridData->MapId() || id != gridId) return;
  AddMonopolyPlayer(enemy);
}

void MonopolyGrid::OnPlayIconAnim() {
  if (!iconAnimation || !iconAnimation->Find(kIconMoveClip)) return;
  iconAnimation->Play(kIconMoveClip);
  // Each icon starts at a random point of the clip, so that the squares do not all move in step.
  if (auto* state = iconAnimation->Find(kIconMoveClip))
    state->SetNormalizedTime(engine::Random::Side().Range(0.0f, 1.0f));
}

// Drops the reference to the previous item without handing it back; RecycleItem does that, so call
// it first when the square still holds one.
void MonopolyGrid::SetItem(engine::Ref<MonopolyItem> newItem) {
  item = nullptr;
  if (!newItem) return;
  item = newItem;
  item->GetNode().SetPosition(GetNode().Position());
  item->Init(_cfg, _itemBuilder, this);
}

void MonopolyGrid::RecycleItem(MonopolyItemBuilder& builder) {
  if (item) builder.RecycleMonopolyItem(item);
  item = nullptr;
}

void MonopolyGrid::SetGridItemIconShow(bool show) {
  // `show` alone is not enough: an icon appears only if the row names a sprite for it, so
  // switching icons back on leaves squares without one bare.
  if (cellIcon) cellIcon->GetNode().SetActive(show && _cfg && !_cfg->reward_icon.empty());
  if (rewardRateIcon) rewardRateIcon->GetNode().SetActive(show && _cfg && !_cfg->bonus_icon.empty());
}

void MonopolyGrid::PlayAnim() {
  if (animation) animation->Restart();
}

void MonopolyGrid::GetBoxReward() {
  if (!item) return;
  item->GetFixedReward(1);
  item->OnAddScore(1);
}

void MonopolyGrid::Interactive() {
  if (item) item->OnGetGridReward();
  // Sent after the item's reward call and also when the square has no item, so that whatever waits
  // for the end of the move is not held up by an empty square.
  game::event().Send(MsgType::MonopolyRoleMoveOver);
}

engine::Routine MonopolyGrid::PlayMyAnimation() {
  co_await engine::WaitSeconds(kMarkDelay);
  SetBelongType();
}
