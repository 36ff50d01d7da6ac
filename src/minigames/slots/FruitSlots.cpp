/*
 * Takes a prize wheel from the request for a draw to the granted prize. OnRotate and
 * OnDiamondRotate go through StartDraw, which lets SlotsWheel pick the target and writes that
 * prize to the save. OnUpdate walks the light until RollEnd and starts Flicker, which finishes in
 * Pay; GetReward reaches Pay early. Pay grants the prize, strikes out the saved entry, resets the
 * wheel and sends MsgType::FruitSlotsEnd. Hosts call Init and UpdateSlotsItems before the first
 * draw. The result list is shared by all wheels, while SettleUnfinishedDraw needs only the save.
 */
#include "minigames/slots/FruitSlots.h"

#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/reddot/RedDotChecker.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/LotteryManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/slots/FruitSlotsItem.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "ui/items/ItemGridCell.h"
#include "ui/rewards/GetEverythingPanel.h"

namespace {

constexpr int kNoSpinsLeftText = 9027;
constexpr int kNotEnoughText = 9000;
constexpr int kSpinsLeftText = 2160028;  // "Spins left: {0}"
constexpr int kMostFlyingIcons = 8;

struct SharedRewards {
  FruitSlots::Rewards list;
};

FruitSlots::Rewards& ResultList() { return engine::PerRun<SharedRewards>().list; }

// The prize of a lamp, applied: staff are hired and dishes researched by the lottery, and what comes back as an item
// or a card is granted here. The shards of someone already hired were granted by the lottery, and only shown here.
RewardItemData GrantPrize(const RewardItemData& entry) {
  const LotteryManager::Prize prize = LotteryManager::Instance().ApplyPrize(entry);
  if (prize.isOwed) PropsManager::Instance().AddProps(prize.record.itemId, prize.record.num);
  return prize.record;
}

// The order is a save format: SettleUnfinishedDraw reads id, amount and type from places 1 to 3
// and ignores shorter lists. A change here must still cope with entries already saved.
engine::List<int> PendingOf(FruitSlotsType kind, const RewardItemData& entry) {
  return {static_cast<int>(kind), entry.itemId, entry.num, static_cast<int>(entry.type)};
}

}  // namespace

// The nodes, labels and flights bound with Field may be absent and are tested before use;
// fruitSlotsItems and playBtn are Required and used without a test.
void FruitSlots::Describe(engine::Type<FruitSlots>& type) {
  type.Base<UIBind>()
      .Field("idleMoveInterval", &FruitSlots::idleMoveInterval)
      .Field("rollingTurn", &FruitSlots::rollingTurn)
      .Field("rollingMoveInterval", &FruitSlots::rollingMoveInterval)
      .Field("slowdownDist", &FruitSlots::slowdownDist)
      .Field("rollingSlowMoveInterval", &FruitSlots::rollingSlowMoveInterval)
      .Field("isOnceLottery", &FruitSlots::isOnceLottery)
      .Field("rollEndFlickerNum", &FruitSlots::rollEndFlickerNum)
      .Field("rollEndFlickerInterval", &FruitSlots::rollEndFlickerInterval)
      .Field("showGetDelay", &FruitSlots::showGetDelay)
      .Field("fruitSlotsType", &FruitSlots::fruitSlotsType)
      .Field("tickSound", &FruitSlots::tickSound)
      .Field("stopSound", &FruitSlots::stopSound)
      .Required("fruitSlotsItems", &FruitSlots::fruitSlotsItems)
      .Field("turnEffect", &FruitSlots::turnEffect)
      .Required("playBtn", &FruitSlots::playBtn)
      .Field("remainText", &FruitSlots::remainText)
      .Field("costNumText", &FruitSlots::costNumText)
      .Field("priceText", &FruitSlots::priceText)
      .Field("redDotNode", &FruitSlots::redDotNode)
      .Field("rotatingMask", &FruitSlots::rotatingMask)
      .Field("item", &FruitSlots::item)
      .Field("costFly", &FruitSlots::costFly)
      .Field("prizeFly", &FruitSlots::prizeFly)
      .Field("wonText", &FruitSlots::wonText)
      .Field("flyDelay", &FruitSlots::flyDelay)
      .Action("OnDiamondRotate", &FruitSlots::OnDiamondRotate)
      .Action("RotateTest", &FruitSlots::RotateTest);
}

const FruitSlots::Rewards& FruitSlots::LastRewards() { return ResultList(); }

void FruitSlots::Awake() {
  UIBind::Awake();
  // The fields are copied once, so changing rollingTurn or an interval on this object later does
  // not reach the wheel.
  wheel.settings = {.idleMoveInterval = idleMoveInterval,
                    .rollingTurn = rollingTurn,
                    .rollingMoveInterval = rollingMoveInterval,
                    .slowdownDist = slowdownDist,
                    .rollingSlowMoveInterval = rollingSlowMoveInterval,
                    .isOnceLottery = isOnceLottery};
  if (rotatingMask) rotatingMask->SetActive(false);
  if (turnEffect) turnEffect->SetActive(false);
  if (wonText) wonText->SetText("");
  wheel.Reset();
}

void FruitSlots::OnEnable() {
  game::update().Add(this);
  game::event().Add(this, MsgType::FruitSlotsScoreChange, {this, &FruitSlots::RefreshUI});
  game::event().Add(this, MsgType::EverydayEvent, {this, &FruitSlots::RefreshUI});
  game::event().Add(this, MsgType::ItemNumChange, {this, &FruitSlots::OnItemNumChange});
}

void FruitSlots::OnDisable() {
  // Without updates the light stands still, so a draw that is still rolling makes no progress
  // while the wheel is disabled. GetReward can still finish it.
  game::update().Remove(this);
  game::event().RemoveAll(this);
}

void FruitSlots::Init(int lotteryCount) {
  // RemainingDraws is the difference of these two counters: after Init(3) and one paid out draw it
  // gives 2.
  _lotteryCount = lotteryCount;
  _curLotteryCount = 0;
  wheel.ClearWon();
}

void FruitSlots::UpdateSlotsItems(const Rewards& lottery, int costId, int costNum, const engine::List<int>& weight) {
  _costId = costId;
  _costNum = costNum;
  engine::List<int> weights;
  for (int i = 0; i < fruitSlotsItems.Count(); ++i) {
    FruitSlotsItem& cell = *fruitSlotsItems[i];
    if (wheel.settings.isOnceLottery) cell.SetGrey(wheel.IsWon(i));
    // A lamp without a prize or a weight stays as it is and is never drawn by weight.
    const int prob = i < weight.Count() ? weight[i] : 0;
    if (i < lottery.Count()) cell.UpdateData(lottery[i], prob);
    // One weight per lamp, whatever the lengths of the inputs: 8 lamps with 6 prizes and 7 weights
    // get 0 at indices 6 and 7.
    weights.push_back(i < lottery.Count() ? prob : 0);
  }
  wheel.SetWeights(std::move(weights));
}

void FruitSlots::RefreshUI() {
  if (remainText) remainText->SetText("");
  if (priceText) priceText->SetText(std::to_string(_costNum));
  // The praise wheel shows the owned amount of its cost item and has its own red dot rule; its
  // count of remaining draws stays blank.
  if (fruitSlotsType == FruitSlotsType::Praise) {
    if (costNumText) costNumText->SetText(fmt::format("× {}", PropsManager::Instance().GetPropsCount(_costId)));
    if (redDotNode) redDotNode->SetActive(RedDotChecker::IsVerify(RedDotChecker::RedDotType::PraiseCanDraw));
    return;
  }
  if (item) item->OnShow2(_costId, _costNum);
  if (remainText) {
    remainText->SetText(engine::Format(Korvel::LocalizationManager::GetString(kSpinsLeftText), RemainingDraws()));
  }
  RefreshBadge();
}

void FruitSlots::RefreshBadge() {
  if (!redDotNode) return;
  // A price in diamonds raises no dot however many are held. A price of 0 does raise it, since any
  // amount held from 0 up covers it.
  const bool paidInDiamonds = _costId == PropsManager::ItemId::Diamond && _costNum > 0;
  redDotNode->SetActive(!paidInDiamonds && PropsManager::Instance().GetPropsCount(_costId) >= _costNum);
}

void FruitSlots::OnItemNumChange(int itemId) {
  // Outside the praise wheel only the dot depends on the amount held; the praise wheel also prints
  // that amount and needs the full refresh.
  if (fruitSlotsType != FruitSlotsType::Praise && itemId == _costId) RefreshBadge();
  if (fruitSlotsType == FruitSlotsType::Praise && itemId == _costId) RefreshUI();
}

void FruitSlots::OnRotate(int gridId) {
  // Neither the price nor the number of remaining draws is checked here; both are left to the
  // host.
  _gridId = gridId;
  // Only a draw that starts counts as a play: none while one runs, nor when there is nothing to draw.
  if (!StartDraw()) return;
  GameData::Instance().AddShopFruitSlotsPlayCount();
  GameData::Instance().AddDailyShopFruitSlotsPlayCount();
  RefreshUI();
}

void FruitSlots::OnDiamondRotate() {
  // Drops a lamp forced by an earlier OnRotate, which StartDraw would otherwise use again.
  _gridId = -1;
  if (_curLotteryCount >= _lotteryCount) return Toast::Show(kNoSpinsLeftText);
  if (!wheel.IsIdle()) return;
  // Nothing left to win: no price is taken for a draw that could not end.
  if (!wheel.HasCandidate()) return Toast::Show(kNoSpinsLeftText);
  PropsManager& props = PropsManager::Instance();
  const int owned = props.GetPropsCount(_costId);
  if (owned < _costNum) {
    Toast::Show(engine::Format(Korvel::LocalizationManager::GetString(kNotEnoughText), props.GetItemName(_costId)));
    props.OnOpenTipsPanel(_costId, owned, ItemSource::ItemNotEnough, /*isShowWay=*/true, PropsManager::kPanelLayer);
    return;
  }
  // The price goes only after every refusal above. By now the wheel is idle and has a candidate,
  // which is what StartDraw asks for, so its result is not read.
  props.AddProps(_costId, -_costNum);
  StartDraw();
  GameData::Instance().AddShopFruitSlotsPlayCount();
  GameData::Instance().AddDailyShopFruitSlotsPlayCount();
  RefreshUI();
  if (fruitSlotsType == FruitSlotsType::Praise) TaskUtil::Send(TaskType::CaishenReward, "", 1);
}

void FruitSlots::RotateTest() {
  // Uses whatever lamp choice _gridId still holds, takes no price and counts no play.
  if (wheel.IsIdle()) StartDraw();
}

bool FruitSlots::StartDraw() {
  // The target is settled here, before the light moves; the save entry below and the later payout
  // both read it from the wheel.
  if (!wheel.Start(_gridId)) return false;
  // Written down with the price, in the same frame, so that both or neither reach the disk.
  GameData::Instance().SetFruitSlotsPending(PendingOf(fruitSlotsType, fruitSlotsItems[wheel.Target()]->ItemData()));
  if (turnEffect) turnEffect->SetActive(true);
  if (rotatingMask) rotatingMask->SetActive(true);
  // Stays off until Pay turns it on again, through the roll and the blinking.
  playBtn->SetInteractable(false);
  if (wonText) wonText->SetText("");
  // The dim idle light goes out: from here on the light that runs is the spin's.
  ShowLit(/*inFull=*/true);
  return true;
}

void FruitSlots::OnUpdate() {
  if (fruitSlotsItems.empty()) return;
  // Kept because Update may leave Rolling in the very step that reaches the prize; that last step
  // should still tick and light up in full.
  const State before = wheel.GetState();
  if (wheel.Update(engine::Time::DeltaTime())) {
    ShowLit(/*inFull=*/before != State::Idle);
    if (before == State::Rolling) Core::PlayUISound(tickSound);
  }
  if (wheel.GetState() == State::RollEnd) {
    // Has to move the state on from RollEnd, or the next frame would start a second Flicker and
    // sound.
    wheel.BeginReward();
    Core::PlayUISound(stopSound);
    flicker = engine::StartRoutine(Flicker(), this);
  }
}

void FruitSlots::ShowLit(bool inFull) {
  // Sets every lamp on each step, so the one the light has left goes dark without being
  // remembered.
  for (int i = 0; i < fruitSlotsItems.Count(); ++i) fruitSlotsItems[i]->SetHighLight(i == wheel.CurrentIndex(), inFull);
}

engine::Routine FruitSlots::Flicker() {
  // With 3 blinks at 0.4 s, half is 0.2 s: one wait before the loop, three dark and two lit inside
  // it make 1.2 s, and showGetDelay of 0.1 s brings Pay at about 1.3 s.
  const float half = rollEndFlickerInterval / 2;
  const engine::Ref<FruitSlotsItem> target = fruitSlotsItems[wheel.Target()];
  co_await engine::WaitSeconds(half);
  for (int i = 0; i < rollEndFlickerNum; ++i) {
    target->SetHighLight(false);
    co_await engine::WaitSeconds(half);
    target->SetHighLight(true);
    if (i + 1 < rollEndFlickerNum) co_await engine::WaitSeconds(half);
  }
  co_await engine::WaitSeconds(showGetDelay);
  Pay(/*withFlight=*/true);
}

void FruitSlots::GetReward() {
  // A host that closes while a prize is still in the air lists it at once.
  if (popUp.IsRunning()) {
    // Stopped first, or ShowRewardsLater would list the same prizes again after its delay.
    popUp.Stop();
    ShowRewards(flyingRewards);
  }
  Pay(/*withFlight=*/false);
}

void FruitSlots::Pay(bool withFlight) {
  // Pay resets the wheel, so a second call for the same draw ends here and the prize is not
  // granted twice.
  if (wheel.IsIdle()) return;
  // Called from the blinking itself, this lets it run to its end.
  if (!withFlight) flicker.Stop();
  if (rotatingMask) rotatingMask->SetActive(false);
  playBtn->SetInteractable(true);
  Rewards& results = ResultList();
  results.clear();
  // Looked up before the reset below, because the lamp is still needed as the start of the flight.
  const engine::Ref<FruitSlotsItem> target = fruitSlotsItems[wheel.Target()];
  const RewardItemData won = GrantPrize(target->ItemData());
  // Struck out straight after the grant, with no wait in between; an entry left behind would be
  // granted again by SettleUnfinishedDraw.
  GameData::Instance().SetFruitSlotsPending({});
  results.push_back(won);
  if (wonText) wonText->SetText(won.name.empty() ? "" : fmt::format("{} ×{}", won.name, won.num));
  if (fruitSlotsType == FruitSlotsType::Praise) {
    const RewardItemData bonus = MonopolyTaskMgr::Instance().GetPraiseReward();
    if (bonus.num > 0 && bonus.isShow) results.push_back(bonus);
  }
  // The wheel is reset before the event at the end, so a host that reacts to it can refill the
  // lamps or start another draw.
  wheel.Reset();
  if (turnEffect) turnEffect->SetActive(false);
  ++_curLotteryCount;
  RefreshUI();

  // While the wheel shows, the prize flies from its lamp to its counter before the list of prizes opens.
  RollAndFly* counter = won.itemId == _costId ? costFly.Get() : prizeFly.Get();
  // A hidden wheel, a missing counter or a prize without an icon skips the flight, and the list
  // opens at once.
  if (withFlight && counter && GetNode().IsActiveInHierarchy() && !won.iconPath.empty()) {
    const engine::Vec3 from = target->GetNode().Position();
    if (counter == costFly.Get()) {
      counter->Fly(PropsManager::Instance().GetPropsCount(_costId), from, won.iconPath);
    } else {
      // The icons only suggest the amount: a prize of 30 sends 8, and an amount of 0 still sends
      // 1.
      counter->Play(std::clamp(won.num, 1, kMostFlyingIcons), from, won.iconPath);
    }
    // A copy, since results is the list shared by all wheels and another draw may refill it before
    // flyDelay is over.
    flyingRewards = results;
    popUp = engine::StartRoutine(ShowRewardsLater(), this);
  } else {
    ShowRewards(results);
  }
  // Sent even while the prize is still flying, so hosts hear of it before the list opens. What
  // they receive is the shared list.
  game::event().Send(MsgType::FruitSlotsEnd, results);
}

engine::Routine FruitSlots::ShowRewardsLater() {
  co_await engine::WaitSeconds(flyDelay);
  ShowRewards(flyingRewards);
}

void FruitSlots::ShowRewards(Rewards rewards) {
  // An earlier reward panel that is still open is hidden before the new one is shown.
  if (const auto open = Korvel::UIManager::Instance().FindUI<GetEverythingPanel>()) open->Hide();
  GetEverythingPanel::ShowPanel(std::move(rewards), {}, PropsManager::kPanelLayer);
}

void FruitSlots::SettleUnfinishedDraw() {
  GameData& save = GameData::Instance();
  const engine::List<int> pending = save.GetFruitSlotsPending();
  // An empty or shorter list means that no draw is owed.
  if (pending.Count() < 4) return;
  RewardItemData entry;
  entry.itemId = pending[1];
  entry.num = pending[2];
  entry.type = static_cast<LotteryItemType>(pending[3]);
  // Only id, amount and type are restored, so no name or icon is set. The returned record is
  // dropped: this method opens no reward list and sends no FruitSlotsEnd.
  GrantPrize(entry);
  save.SetFruitSlotsPending({});
}
