#include "minigames/street/board/StreetBoardTips.h"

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

// The slab is a diamond seen from above: a tap in the corners of its box lies on the next square.
bool OnSlab(const engine::Rect& box, engine::Vec2 point) {
  const engine::Vec2 half = (box.max - box.min) * 0.5f;
  if (half.x <= 0 || half.y <= 0) return false;
  const engine::Vec2 centre = box.min + half;
  return std::abs(point.x - centre.x) / half.x + std::abs(point.y - centre.y) / half.y <= 1;
}

template <class T>
bool RendererHit(const engine::Ref<T>& renderer, engine::Vec2 point) {
  return renderer && renderer->GetNode().IsActiveInHierarchy() && Inside(renderer->WorldBounds(), point);
}

bool SlabHit(const MonopolyGrid& square, engine::Vec2 point) {
  const auto slab = square.GetNode().Find("slab");
  const auto sprite = slab ? slab->GetComponent<engine::SpriteRenderer>() : nullptr;
  return sprite && OnSlab(sprite->WorldBounds(), point);
}

bool EmblemHit(const MonopolyGrid& square, engine::Vec2 point) {
  const auto emblem = square.GetNode().Find("emblemBob/emblem");
  return emblem && RendererHit(emblem->GetComponent<engine::SpriteRenderer>(), point);
}

// The square under the point: the slab it lies on, else the emblem standing up over it, of the emblems there the
// one drawn in front.
engine::Ref<MonopolyGrid> SquareAt(const MonopolyMap& map, engine::Vec2 point) {
  engine::Ref<MonopolyGrid> front;
  for (const auto& square : map.Grids()) {
    if (!square) continue;
    if (SlabHit(*square, point)) return square;
    if (EmblemHit(*square, point) && (!front || square->GetNode().Position().y < front->GetNode().Position().y)) {
      front = square;
    }
  }
  return front;
}

std::string SquareTip(const MonopolyGrid& square) {
  const auto record = square.GridData();
  const auto cfg = record ? record->GridCfg() : nullptr;
  if (!cfg) return {};
  if (record->Type() == static_cast<int>(MonopolyGrid::GridType::OpponentGrid)) {
    if (const auto battle = record->StreetBattleConfig()) {
      return engine::Format(Text(kRivalSquareText), Text(battle->name));
    }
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

std::string StreetBoardTips::TipAt(engine::Vec2 point) {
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
  if (const auto gate = map->GetNode().Find(kBossGate); gate && map->MapData()) {
    if (RendererHit(gate->GetComponent<engine::SpriteRenderer>(), point)) return GateTip(*map->MapData());
  }
  const auto square = SquareAt(*map, point);
  return square ? SquareTip(*square) : std::string();
}

bool StreetBoardTips::OnTap(engine::Vec2 point) {
  const std::string tip = TipAt(point);
  if (tip.empty()) return false;
  Toast::Show(tip);
  return true;
}
