#include "minigames/street/board/StreetBoardTips.h"

#include <algorithm>
#include <cmath>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/anim/WorldFigure.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "framework/ui/panels/Toast.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/MonopolyItemBuilder.h"
#include "minigames/street/board/MonopolyMap.h"
#include "minigames/street/board/MonopolyPlayer.h"
#include "minigames/street/board/StreetPasserby.h"

namespace {

constexpr int kNamedText = 1118;  // "{0}: {1}"
constexpr int kStartName = 471100;
constexpr int kRivalSquareText = 481125;
constexpr int kBossAtScoreText = 481126;
constexpr int kBossReadyText = 481127;
constexpr int kBossesBeatenText = 481128;
constexpr int kPasserbyText = 481129;
constexpr int kBeatenSquareText = 481135;  // "You beat {0} here! Roll on, and {1} waits ..."
constexpr int kStartGridId = 1;
constexpr std::string_view kBossGate = "bossGate";

std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

// The name of a square's kind, 0 for the kinds that have none of their own.
int KindName(int gridId, int type) {
  if (gridId == kStartGridId) return kStartName;
  using enum MonopolyGrid::GridType;
  switch (static_cast<MonopolyGrid::GridType>(type)) {
    case FixedReward:
    case RandomChest:
    case RandomEvent:
    case TaskItem:
    case TaxCash:
    case OpponentGrid:
    case ChestGrid:
    case TrapGrid: return kStartName + type;
    default: return 0;
  }
}

bool Inside(const engine::Rect& box, engine::Vec2 point) {
  return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y;
}

template <class T>
bool RendererHit(const engine::Ref<T>& renderer, engine::Vec2 point) {
  return renderer && renderer->GetNode().IsActiveInHierarchy() && Inside(renderer->WorldBounds(), point);
}

bool EmblemHit(const MonopolyGrid& square, engine::Vec2 point) {
  const auto emblem = square.GetNode().Find("emblemBob/emblem");
  return emblem && RendererHit(emblem->GetComponent<engine::SpriteRenderer>(), point);
}

// The square under the point: on its slab, a diamond seen from above as wide and as high as the step from one square
// to the next, or on the emblem that stands up over it. Of several, the one in front, which is drawn over the others.
engine::Ref<MonopolyGrid> SquareAt(const MonopolyMap& map, engine::Vec2 point) {
  const auto first = map.GetMoveableGrid(0), second = map.GetMoveableGrid(1);
  if (!first || !second) return nullptr;
  const engine::Vec2 step = engine::Vec2(second->GetNode().Position()) - engine::Vec2(first->GetNode().Position());
  const float halfWidth = std::abs(step.x), halfHeight = std::abs(step.y);
  if (halfWidth <= 0 || halfHeight <= 0) return nullptr;
  engine::Ref<MonopolyGrid> front;
  for (const auto& square : map.Grids()) {
    if (!square) continue;
    const engine::Vec2 at(square->GetNode().Position());
    const bool onSlab = std::abs(point.x - at.x) / halfWidth + std::abs(point.y - at.y) / halfHeight <= 1;
    if ((onSlab || EmblemHit(*square, point)) && (!front || at.y < front->GetNode().Position().y)) front = square;
  }
  return front;
}

std::string SquareTip(const MonopolyGrid& square) {
  const auto record = square.GridData();
  const auto cfg = record ? record->GridCfg() : nullptr;
  if (!cfg) return {};
  if (record->Type() == static_cast<int>(MonopolyGrid::GridType::OpponentGrid)) {
    const auto next = record->StreetBattleConfig();
    // Won since the chef came: the square names whom he beat and whom it holds for his next stop, the last rival
    // again once all of them are beaten.
    const int wins = std::clamp(record->WinCount(), 1, std::max(record->MaxWinCount(), 1));
    const auto beaten = record->IsBattleWin() && cfg->param1.HasIndex(wins - 1)
                            ? GameDataHelp::Instance().GetStreetBattleConfigById(cfg->param1[wins - 1])
                            : nullptr;
    if (beaten && next) return engine::Format(Text(kBeatenSquareText), Text(beaten->name), Text(next->name));
    if (next) return engine::Format(Text(kRivalSquareText), Text(next->name));
  }
  const int nameId = KindName(record->GridId(), record->Type());
  const std::string desc = cfg->desc > 0 ? Text(cfg->desc) : std::string();
  if (nameId == 0) return desc;
  return desc.empty() ? Text(nameId) : engine::Format(Text(kNamedText), Text(nameId), desc);
}

std::string GateTip(const MonopolyMapData& map) {
  if (map.BossBattleEnd()) return Text(kBossesBeatenText);
  if (map.IsBattle()) return Text(kBossReadyText);
  const auto cfg = map.MapCfg();
  const int at = map.BossIndex();
  if (!cfg || !cfg->boss_battle.HasIndex(at)) return {};
  return engine::Format(Text(kBossAtScoreText), cfg->boss_battle[at]);
}

}  // namespace

std::string StreetBoardTips::FrontTipAt(engine::Vec2 point) {
  const auto street = MonopolyManager::Find();
  const auto controller = street ? street->GameController() : nullptr;
  const auto map = controller ? controller->CurrentMap() : nullptr;
  if (!map) return {};
  // What stands up in front is tapped before what lies under it.
  if (const auto builder = controller->ItemBuilder()) {
    for (const auto& figure : builder->PlayerItems()) {
      if (figure && RendererHit(figure->GetComponentInChildren<engine::WorldFigure>(), point)) {
        return Text(kPasserbyText);
      }
    }
  }
  for (const auto& walker : map->GetNode().GetComponentsInChildren<StreetPasserby>()) {
    if (walker && RendererHit(walker->GetComponentInChildren<engine::WorldFigure>(), point)) {
      return Text(kPasserbyText);
    }
  }
  const auto square = SquareAt(*map, point);
  return square ? SquareTip(*square) : std::string();
}

std::string StreetBoardTips::TipAt(engine::Vec2 point) {
  if (std::string tip = FrontTipAt(point); !tip.empty()) return tip;
  const auto street = MonopolyManager::Find();
  const auto controller = street ? street->GameController() : nullptr;
  const auto map = controller ? controller->CurrentMap() : nullptr;
  // The boss gate stands behind the ring's far side, where every square draws over it.
  if (const auto gate = map ? map->GetNode().Find(kBossGate) : nullptr; gate && map->MapData()) {
    if (RendererHit(gate->GetComponent<engine::SpriteRenderer>(), point)) return GateTip(*map->MapData());
  }
  return {};
}

std::string StreetBoardTips::SquareName(int gridId, int type) {
  const int nameId = KindName(gridId, type);
  return nameId > 0 ? Text(nameId) : std::string();
}

bool StreetBoardTips::OnTap(engine::Vec2 point, bool frontOnly) {
  const std::string tip = frontOnly ? FrontTipAt(point) : TipAt(point);
  if (tip.empty()) return false;
  Toast::Show(tip);
  return true;
}
