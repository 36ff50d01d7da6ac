#include "minigames/street/board/MonopolyItem.h"

#include <span>

#include "data/config/GameDataHelp.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/services/Random.h"
#include "fmt/format.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/merchant/TravellingMerchant.h"
#include "game/progress/items/LotteryManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/cards/CardGamePanel.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/board/MonopolyCardMgr.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/MonopolyItemBuilder.h"
#include "minigames/street/board/MonopolyPanel.h"
#include "minigames/street/board/MonopolyRole.h"
#include "minigames/street/board/StreetBoardTips.h"

namespace {

constexpr int kChanceScale = 10000;
constexpr int kCardGameChance = 2000;  // of kChanceScale: the memory game, else a question
constexpr int kItemPanelLayer = 11;
constexpr char kEventPanel[] = "EventPanel";
constexpr int kPotholeText = 481133;  // "A pothole! It took {0} {1}."

struct Paying {
  std::optional<engine::Vec3> from;
};

// The chef's feet, while the board shows him.
std::optional<engine::Vec3> ChefAt() {
  const auto street = MonopolyManager::Find();
  const auto controller = street ? street->GameController() : nullptr;
  const auto role = controller ? controller->Role() : nullptr;
  if (!role || !role->GetNode().IsActiveInHierarchy()) return std::nullopt;
  return role->GetNode().Position();
}

// The street event row of the open map: the last row of the table that names it.
engine::Ptr<const Korvel::EventStreetConfig> RollStreetEvent() {
  const auto data = MonopolyMapMgr::Instance().OpenMapData();
  const auto map = data ? data->MapCfg() : nullptr;
  if (!map) return {};
  const auto& rows = GameDataHelp::Instance().GetAllEventStreetConfig();
  for (int i = rows.Count() - 1; i >= 0; --i) {
    if (rows[i]->level == map->id) return rows[i];
  }
  return {};
}

}  // namespace

void MonopolyItem::Describe(engine::Type<MonopolyItem>& type) {
  type.Base<Component>().Field("type", &MonopolyItem::type).Field("num", &MonopolyItem::num);
}

void MonopolyItem::Init(engine::Ptr<const Korvel::StreetConfig> cfg, engine::Ref<MonopolyItemBuilder> builder,
                        engine::Ref<MonopolyGrid> grid) {
  _cfg = std::move(cfg);
  _itemBuilder = builder;
  _grid = grid;
  _rewardList.clear();
}

void MonopolyItem::OnGetGridReward() {
  const float rate = 1 + MonopolyCardMgr::Instance().GetCardRewardAddition();
  GetFixedReward(rate);
  OnAddScore(rate);
  const auto record = _grid ? _grid->GridData() : nullptr;
  if (!record || !_cfg) return;
  switch (static_cast<MonopolyGrid::GridType>(record->Type())) {
    case MonopolyGrid::GridType::RandomChest: GetProbabilityRewards(_cfg->param1, true); break;
    case MonopolyGrid::GridType::RandomEvent: GetEvent(); break;
    case MonopolyGrid::GridType::ChestGrid:
      GetProbabilityRewards(_cfg->param1, true);
      if (const auto data = MonopolyMapMgr::Instance().OpenMapData()) data->OnGetBoxRewards(_grid->GridId(), 2);
      break;
    case MonopolyGrid::GridType::TrapGrid: GetTrapRewards(_cfg->param1); break;
    default: break;
  }
}

void MonopolyItem::GetFixedReward(float rate) {
  if (!_cfg) return;
  const auto& pairs = _cfg->fixed_rewards;
  for (int i = 0; i + 1 < pairs.Count(); i += 2) {
    GetReward(pairs[i], engine::ToInt(pairs[i + 1] * rate), true);
  }
}

void MonopolyItem::OnAddScore(float rate) {
  if (!_cfg || _cfg->score.empty()) return;
  const int low = _cfg->score[0];
  const int high = _cfg->score.Count() > 1 ? _cfg->score[1] : low;
  const int amount = engine::Random::Range(std::min(low, high), std::max(low, high) + 1);
  GetReward(StreetItem::Score, engine::ToInt(amount * rate), true);
}

void MonopolyItem::GetProbabilityRewards(const engine::List<int>& lotteries, bool add) {
  if (!add) return GetTrapRewards(lotteries);
  for (const int lottery : lotteries) {
    // A staff member or a dish is granted by the draw itself; only items and cards are left to pay here. What the
    // draw gave shows at this stop all the same: the shards of someone already hired in the reward pop-up, a newcomer
    // or a dish in its notice.
    const LotteryManager::Prize prize = LotteryManager::Instance().Draw(lottery);
    if (prize.isOwed) {
      GetReward(prize.record.itemId, prize.record.num, true);
    } else if (prize.record.isShow) {
      PropsManager::Instance().ShowItemPanel({prize.record});
    } else {
      PropsManager::Instance().ShowItemListPanel(true, kItemPanelLayer);
    }
  }
}

void MonopolyItem::GetTrapRewards(const engine::List<int>& lotteries) {
  for (const int lottery : lotteries) {
    // The trap only takes items away: a drawn staff member or dish is not hired or researched.
    const RewardItemData drawn = LotteryManager::Instance().GetLotteryData(lottery);
    if (drawn.type != LotteryItemType::Item) continue;
    const int taken = GetReward(drawn.itemId, -drawn.num, true);
    // Its red amount is gone in a moment, so a line says what the pothole took.
    if (taken < 0) {
      Toast::Show(engine::Format(Korvel::LocalizationManager::GetString(kPotholeText), -taken,
                                 PropsManager::Instance().GetItemName(drawn.itemId)));
    }
  }
}

void MonopolyItem::GetEvent() {
  if (engine::Random::Range(0, kChanceScale) < kCardGameChance) {
    Korvel::UIManager::Instance().Show<CardGamePanel>({.layer = kItemPanelLayer});
    game::event().Send(MsgType::MonopolyEventShow);
    return;
  }
  const auto row = RollStreetEvent();
  if (!row || row->streetevent.empty()) {
    engine::Log::Error("No street event for the open map");
    return;
  }
  auto merchant = engine::MakeShared<TravellingMerchant>(*row);
  Korvel::UIManager::Instance().Show(kEventPanel, {.layer = kItemPanelLayer, .param = merchant});
  game::event().Send(MsgType::MonopolyEventShow);
}

std::optional<engine::Vec3> MonopolyItem::PayingFrom() {
  const Paying* paying = engine::FindPerRun<Paying>();
  return paying ? paying->from : std::nullopt;
}

int MonopolyItem::GetReward(int itemId, int amount, bool scaled, int extraItem, int extraAmount) {
  if (amount == 0) return 0;
  // What this pays flies to its counters from the square, where its amount rises: from the chef's square, above his
  // pin, so that the icons pass over his cap rather than his face.
  engine::Vec3 from = _grid ? _grid->GetNode().Position() : GetNode().Position();
  if (const std::optional<engine::Vec3> chef = ChefAt();
      chef && glm::distance(engine::Vec2(*chef), engine::Vec2(from)) < 0.3f) {
    from.y += MonopolyMoveItem::kChefTop;
  }
  engine::PerRun<Paying>().from = from;
  if (scaled) amount = MonopolyManager::Instance().AddReward(itemId, amount);
  PropsManager& props = PropsManager::Instance();
  GameData& save = GameData::Instance();
  const int goldBefore = save.GetGold();
  props.GetReward(itemId, amount);
  if (extraItem > 0) props.GetReward(extraItem, extraAmount);
  // Gold that a trap takes is booked to the square, as every other way gold leaves the balance is.
  if (const int taken = goldBefore - save.GetGold(); taken > 0) {
    save.BookPurchase(fmt::format("street square {}", _grid ? _grid->GridId() : 0), taken);
  }
  for (const int value : {itemId, amount, extraItem, extraAmount}) _rewardList.push_back(value);
  // The map's reward box keeps the tally of what its squares have paid, less what its traps took back, so that its
  // street points fall with the bar's.
  if (const auto map = MonopolyMapMgr::Instance().OpenMapData()) {
    if (amount > 0) map->AddReward(itemId, amount);
    if (amount < 0) map->TakeReward(itemId, -amount);
    if (extraItem > 0 && extraAmount > 0) map->AddReward(extraItem, extraAmount);
  }
  props.ShowItemListPanel(true, kItemPanelLayer);
  game::event().Send(MsgType::MonopolyItemChange, itemId, amount);
  engine::PerRun<Paying>().from.reset();
  return amount;
}

bool MonopolyItem::GetEventItem() {
  if (!_cfg || !_grid || !_grid->GridData()) return false;
  const auto record = _grid->GridData();
  int chance = 0;
  if (!_cfg->random.empty()) {
    chance = _cfg->random[0] - (_cfg->random.Count() > 1 ? _cfg->random[1] * record->RandomCount() : 0);
  }
  if (engine::Random::Range(0, kChanceScale) >= chance) {
    record->SetRandomCount(0);
    return false;
  }
  record->SetRandomCount(record->RandomCount() + 1);
  // A hit is kept in the news whatever it drew; a square that lists no whole pair of events draws none (id 0), and a
  // pair left half written is not drawn from.
  const auto& events = _cfg->random_event;
  const int wholePairs = events.Count() / 2 * 2;
  const int eventId = wholePairs > 0 ? UtilTool::RandomId(std::span<const int>(events.data(), wholePairs)) : 0;
  IntList rewards;
  const auto row = GameDataHelp::Instance().GetStreetRandomEventConfigById(eventId);
  if (row && row->param.Count() == 2) {
    const int item = row->param[0];
    int extraItem = 0;
    int extraAmount = 0;
    if (row->extra > 0) {
      if (const auto data = MonopolyMapMgr::Instance().OpenMapData()) {
        const auto& extra = data->GetExtraBonusReward();
        if (extra.Count() >= 2) {
          extraItem = extra[0];
          for (int i = 1; i < extra.Count(); i += 2) extraAmount += extra[i];
        }
      }
    }
    const int amount = MonopolyManager::Instance().AddReward(item, row->param[1]);
    rewards = {item, amount};
    if (extraItem > 0) rewards.Append({extraItem, extraAmount});
    GetReward(item, row->param[1], true, extraItem, extraAmount);
  }
  GameData::Instance().SetMonopolyEventList(eventId, std::move(rewards));
  return true;
}

void MonopolyItem::GetFirstReward() {
  if (!_cfg) return;
  const auto& pairs = _cfg->first_rewards;
  for (int i = 0; i + 1 < pairs.Count(); i += 2) GetReward(pairs[i], pairs[i + 1], true);
}

void MonopolyItem::GetGridRandomReward(engine::Callback call) {
  const auto record = _grid ? _grid->GridData() : nullptr;
  if (!record) return;
  // A copy: the record's list is refilled by its next call.
  const engine::List<int> pairs = record->SetGridRandomReward(std::move(call));
  for (int i = 0; i + 1 < pairs.Count(); i += 2) GetReward(pairs[i], pairs[i + 1], false);
}

void MonopolyItem::Update() {
  _showTime -= engine::Time::DeltaTime();
  if (_showTime >= 0 || static_cast<int>(_rewardList.size()) < kDataLen) return;
  _showTime = kShowTime;
  int values[kDataLen];
  for (int& value : values) {
    value = _rewardList.front();
    _rewardList.pop_front();
  }
  AddMoveItem(values[0], values[1], values[2], values[3]);
}

void MonopolyItem::AddMoveItem(int itemId, int amount, int extraItem, int extraAmount) {
  if (!_itemBuilder) return;
  const auto floater = _itemBuilder->SpawnMoveItem();
  if (!floater) return;
  floater->GetNode().SetPosition(GetNode().Position());
  floater->Init(itemId, amount, _grid, extraItem, extraAmount);
  const engine::List<engine::Ref<MonopolyMoveItem>>& rising = _itemBuilder->MoveItems();
  floater->Place(rising);
  // From the newest up, each floater stands clear above the newer ones of its column, the new one at its foot.
  for (int older = rising.Count() - 2; older >= 0; --older) {
    if (!rising[older]) continue;
    for (int newer = older + 1; newer < rising.Count(); ++newer) {
      if (rising[newer] && rising[older]->SharesColumnWith(*rising[newer])) rising[older]->MakeRoomFor(*rising[newer]);
    }
  }
}

engine::Routine MonopolyItem::MoveObject(float delay, int itemId, int amount, int extraItem, int extraAmount) {
  co_await engine::WaitSeconds(delay);
  AddMoveItem(itemId, amount, extraItem, extraAmount);
}

// --- MonopolyMoveItem ---

namespace {

constexpr engine::Color kGainColor = engine::Color::FromRgb(0xFFFFFF);
// How near two floaters' starts must be for them to share a column: about a floater's width across, and a square's
// depth up or down.
constexpr float kColumnWidth = 1.4f;
constexpr float kColumnDepth = 0.9f;
constexpr float kLiftSpeed = 14;  // of the distance left, a second
constexpr engine::Color kLossColor = engine::Color::FromRgb(0xF5333F);
// The least of its rise that a floater beside the chef still shows below the top row of buttons, and how far below its
// square it may start for that.
constexpr float kLeastRise = 0.6f;
constexpr float kLowestStart = 0.9f;
constexpr float kAmountGap = 0.05f;  // in the world, between a floater's icon and its amount

void ShowAmount(const engine::Ref<engine::SpriteRenderer>& icon, const engine::Ref<engine::WorldText>& text, int item,
                int amount) {
  if (icon) {
    icon->GetNode().SetActive(true);
    SpriteRenderEx::SetSprite(icon, item);
  }
  if (text) {
    text->GetNode().SetActive(true);
    text->text = amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
    text->color = amount > 0 ? kGainColor : kLossColor;
  }
}

}  // namespace

void MonopolyMoveItem::Describe(engine::Type<MonopolyMoveItem>& type) {
  type.Base<Component>()
      .Field("icon", &MonopolyMoveItem::icon)
      .Field("nameText", &MonopolyMoveItem::nameText)
      .Field("extraIcon", &MonopolyMoveItem::extraIcon)
      .Field("extraNameText", &MonopolyMoveItem::extraNameText)
      .Field("moveLength", &MonopolyMoveItem::moveLength)
      .Field("moveTime", &MonopolyMoveItem::moveTime)
      .Field("lineHeight", &MonopolyMoveItem::lineHeight)
      .Field("halfWidth", &MonopolyMoveItem::halfWidth)
      .Field("chefHead", &MonopolyMoveItem::chefHead)
      .Field("chefHalfWidth", &MonopolyMoveItem::chefHalfWidth)
      .Field("fadeTime", &MonopolyMoveItem::fadeTime);
}

void MonopolyMoveItem::Init(int itemId, int amount, engine::Ref<MonopolyGrid> grid, int extraItem, int extraAmount) {
  ShowAmount(icon, nameText, itemId, amount);
  // What a pothole takes rises with its name, so that a count that falls says why where the eye is.
  if (const auto record = grid ? grid->GridData() : nullptr;
      nameText && amount < 0 && record && record->Type() == static_cast<int>(MonopolyGrid::GridType::TrapGrid)) {
    nameText->text += " " + StreetBoardTips::SquareName(record->GridId(), record->Type());
  }
  // An amount longer than its place moves right, clear of its icon.
  if (nameText && icon) {
    engine::Node& amountNode = nameText->GetNode();
    if (!_amountX) _amountX = amountNode.LocalPosition().x;
    amountNode.SetLocalPosition(engine::Vec3(*_amountX, amountNode.LocalPosition().y, amountNode.LocalPosition().z));
    const float overlap = icon->WorldBounds().max.x + kAmountGap - nameText->WorldBounds().min.x;
    if (overlap > 0) {
      const engine::Vec3 at = amountNode.LocalPosition();
      amountNode.SetLocalPosition(engine::Vec3(at.x + overlap / std::max(GetNode().WorldScale().x, 0.01f), at.y, at.z));
    }
  }
  if (extraItem <= 0) {
    if (extraIcon) extraIcon->GetNode().SetActive(false);
    if (extraNameText) extraNameText->GetNode().SetActive(false);
  } else {
    ShowAmount(extraIcon, extraNameText, extraItem, extraAmount);
  }
  _grid = grid;
  _itemId = itemId;
  _amount = amount;
  _extraItemId = std::max(extraItem, 0);
  _extraAmount = extraItem > 0 ? extraAmount : 0;
  engine::Node& node = GetNode();
  engine::Tweens::Kill(node);
  engine::Tweens::Kill(*this);
  _from = _base = node.Position();
  _rise = _lift = _liftTo = 0;
  _floor = 0;
  _hasFloor = false;
  _fade = -1;
  SetAlpha(1);
  engine::Tweens::Value<float>(*this, 0.0f, moveLength, moveTime, {this, &MonopolyMoveItem::SetRise})
      .SetEase(engine::Ease::InQuad)
      .OnComplete({this, &MonopolyMoveItem::OnRiseEnd});
}

bool MonopolyMoveItem::SharesColumnWith(const MonopolyMoveItem& newer) const {
  return std::abs(_from.x - newer._from.x) < kColumnWidth && std::abs(_from.y - newer._from.y) < kColumnDepth;
}

std::optional<engine::Rect> MonopolyMoveItem::ClearPart() {
  const auto street = MonopolyManager::Find();
  const auto camera = street && street->MonopolyCamera() ? street->MonopolyCamera()->MapCamera() : nullptr;
  const auto panel = Korvel::UIManager::Instance().FindUI<MonopolyPanel>();
  const std::optional<engine::Rect> clear =
      panel && panel->GetNode().IsActiveInHierarchy() ? panel->ClearView() : std::nullopt;
  if (!camera || !clear || clear->IsEmpty()) return std::nullopt;
  const engine::Vec2 a(camera->ScreenToWorldPoint(clear->min)), b(camera->ScreenToWorldPoint(clear->max));
  return engine::Rect{glm::min(a, b), glm::max(a, b)};
}

void MonopolyMoveItem::Place(const engine::List<engine::Ref<MonopolyMoveItem>>& rising) {
  // A column stands on the line of its first floater, and keeps as clear of the chef as that one does.
  for (const auto& older : rising) {
    if (!older || older.Get() == this || !older->SharesColumnWith(*this)) continue;
    _base.x = older->_base.x;
    _floor = older->_floor;
    _hasFloor = older->_hasFloor;
    break;
  }
  const std::optional<engine::Vec3> chef = ChefAt();
  const std::optional<engine::Rect> clear = ClearPart();
  const std::optional<float> top = clear ? std::optional<float>(clear->max.y) : std::nullopt;
  if (chef && !_hasFloor && std::abs(_base.x - chef->x) < halfWidth + chefHalfWidth &&
      _base.y + LowestLine() - lineHeight / 2 < chef->y + chefHead.y &&
      _base.y + AmountLine() + lineHeight / 2 > chef->y + chefHead.x) {
    const float over = chef->y + chefHead.y;
    if (!top || over + (AmountLine() - LowestLine()) + lineHeight + kLeastRise <= *top) {
      // Over his pin, where his cap and face stay in view while it rises.
      _floor = over;
      _hasFloor = true;
    } else {
      // Under the top row of buttons there is no room above him: it rises beside him, on the side of the screen's
      // middle, and low enough to show some of its rise.
      const bool left = !clear || chef->x > clear->Center().x;
      _base.x = chef->x + (left ? -1.0f : 1.0f) * (chefHalfWidth + halfWidth);
    }
  }
  if (_hasFloor) _base.y = std::max(_base.y, _floor - LowestLine() + lineHeight / 2);
  if (top) {
    const float room = *top - (_base.y + AmountLine() + lineHeight / 2);
    if (room < kLeastRise) _base.y = std::max(_base.y - (kLeastRise - room), _from.y - kLowestStart);
  }
  SetRise(_rise);
}

float MonopolyMoveItem::AmountLine() const { return nameText ? nameText->GetNode().LocalPosition().y : 0; }

float MonopolyMoveItem::LowestLine() const {
  const bool extra = extraNameText && extraNameText->GetNode().IsActiveSelf();
  const auto& lowest = extra ? extraNameText : nameText;
  return lowest ? lowest->GetNode().LocalPosition().y : 0;
}

float MonopolyMoveItem::Top() const { return _base.y + _rise + _liftTo + AmountLine() + lineHeight / 2; }

float MonopolyMoveItem::Bottom() const { return _base.y + _rise + _liftTo + LowestLine() - lineHeight / 2; }

engine::Rect MonopolyMoveItem::Shown() const {
  const engine::Vec3 at = GetNode().Position();
  return {{at.x - halfWidth, at.y + LowestLine() - lineHeight / 2},
          {at.x + halfWidth, at.y + AmountLine() + lineHeight / 2}};
}

void MonopolyMoveItem::MakeRoomFor(const MonopolyMoveItem& newer) { _liftTo += std::max(newer.Top() - Bottom(), 0.0f); }

void MonopolyMoveItem::SetRise(float rise) {
  _rise = rise;
  engine::Vec3 at = _base + engine::Vec3(0, _rise + _lift, 0);
  // It rises no further than the top row of buttons, and goes out where it meets it.
  if (const std::optional<engine::Rect> clear = ClearPart();
      clear && at.y + AmountLine() + lineHeight / 2 > clear->max.y) {
    at.y = std::max(clear->max.y - AmountLine() - lineHeight / 2, _base.y);
    if (_fade < 0) _fade = 0;
  }
  GetNode().SetPosition(at);
}

void MonopolyMoveItem::SetAlpha(float alpha) {
  for (const auto& sprite : {icon, extraIcon}) {
    if (sprite) sprite->color = sprite->color.WithAlpha(alpha);
  }
  for (const auto& text : {nameText, extraNameText}) {
    if (!text) continue;
    text->color = text->color.WithAlpha(alpha);
    text->outlineColor = text->outlineColor.WithAlpha(alpha);
  }
}

void MonopolyMoveItem::Update() {
  if (_fade >= 0) {
    _fade += engine::Time::DeltaTime();
    if (_fade >= fadeTime) return OnRiseEnd();
    SetAlpha(1 - _fade / fadeTime);
  }
  if (_lift >= _liftTo) return;
  // Room is made quickly but not in one jump, so that the eye follows the column.
  _lift = std::min(_liftTo, _lift + std::max((_liftTo - _lift) * kLiftSpeed * engine::Time::DeltaTime(), 0.001f));
  SetRise(_rise);
}

void MonopolyMoveItem::OnRiseEnd() {
  engine::Tweens::Kill(*this);
  if (_grid && _grid->ItemBuilder()) _grid->ItemBuilder()->RecycleMonopolyMoveItem(this);
}
