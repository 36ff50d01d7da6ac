/*
 * Runs the merchant's visit as a loop polled by OnUpdate: with no merchant it waits for enough
 * paying groups, then draws a visit row, builds the merchant and has the role walk to its stand.
 * While he is there a countdown runs, and the question panel holds it still. When the countdown
 * ends or the visit closes, CheckMerchantLeave sends him off and frees the slot. The role is a
 * figure reused between visits, and a record in the save lets OnBegin bring a broken-off visit
 * back.
 */
#include "game/merchant/TravellingMerchantShop.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/restaurant/guests/CustomerData.h"
#include "game/roles/RoleManager.h"
#include "game/roles/TravellingMerchantRole.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "minigames/cards/EventFinalPanel.h"
#include "minigames/cards/EventPanel.h"

namespace {

constexpr float kStaySaveSeconds = 5;

}  // namespace

void TravellingMerchantShop::Describe(engine::Type<TravellingMerchantShop>& type) {
  type.Base<Component>()
      .Field("initHappy", &TravellingMerchantShop::initHappy)
      .Required("birthPosition", &TravellingMerchantShop::birthPosition)
      .Required("standPosition", &TravellingMerchantShop::standPosition)
      .Field("dailyMaxCount", &TravellingMerchantShop::dailyMaxCount)
      .Field("waitTime", &TravellingMerchantShop::waitTime);
}

void TravellingMerchantShop::OnEnable() {
  game::event().Add(this, MsgType::EventPanelHide, {this, &TravellingMerchantShop::OnEventPanelHide});
  game::event().Add(this, MsgType::CustomerGroupConsume, {this, &TravellingMerchantShop::OnCustomerGroupConsume});
  game::event().Add(this, MsgType::PlayerLevelChange, {this, [this](int) { OnPlayerLevelChange(); }});
}

void TravellingMerchantShop::OnDisable() { game::event().RemoveAll(this); }

engine::Vec2 TravellingMerchantShop::BirthPosition() const {
  return birthPosition ? engine::Vec2(birthPosition->Position()) : engine::Vec2(0);
}

engine::Vec2 TravellingMerchantShop::StandPosition() const {
  return standPosition ? engine::Vec2(standPosition->Position()) : engine::Vec2(0);
}

// With dailyMaxCount at 3, day counts 0, 1 and 2 let a visit in and 3 stops it.
bool TravellingMerchantShop::CanVisit() const {
  return GameData::Instance().GetTravelMerchantDayCount() < dailyMaxCount;
}

bool TravellingMerchantShop::IsStanding() const {
  return merchant && merchant->isOpen && merchantRole && merchantRole->CanEvent();
}

void TravellingMerchantShop::LookAtMerchant() {
  const auto shop = Find();
  if (!shop || !shop->merchant || !shop->merchant->isOpen || !shop->merchantRole) return;
  CameraController::Instance().CurrentVirtualCamera()->LookFloorMoveAt(shop->merchantRole->GetNode().Position());
}

// --- The visit cycle ---

void TravellingMerchantShop::OnBegin() {
  merchant = nullptr;
  // The role must exist before RestoreVisit, which gives up without one.
  LoadMerchantRole();
  UpdateNumOfRoll();
  RestoreVisit();
}

void TravellingMerchantShop::OnUpdate(float dt) {
  if (!merchantRole) return;
  if (!merchant) {
    // RollEvent may give null, which SetMerchant ignores, so a failed draw is tried again on the
    // next update.
    if (consumeCount >= numOfRoll && CanVisit()) SetMerchant(RollEvent());
    return;
  }
  // Once he is leaving, isOpen is false, so this branch runs on each update until
  // CheckMerchantLeave drops the merchant, and the steps below are not reached.
  if (merchant->StayCountdown() <= 0 || !merchant->isOpen) return CheckMerchantLeave();
  if (!isShowPanel) merchant->SetStayCountdown(merchant->StayCountdown() - dt);
  // saveStayCountdown starts at 0, so the first pass writes at once. SaveVisit removes the record
  // when the questions are done, and then there is nothing to write to.
  if ((saveStayCountdown -= dt) <= 0) {
    saveStayCountdown = kStaySaveSeconds;
    if (const auto visit = GameData::Instance().GetMerchantVisit()) {
      visit->stay = merchant->StayCountdown();
      GameData::SetDirty();
    }
  }
  if (merchantRole->ReachedEndOfPath()) {
    merchantRole->SetPlayAnimation("idle");
    merchantRole->SetAiPathEnable(false);
    game::event().Send(MsgType::HomeShowCustomerEventIcon, true);
  }
}

// Skips the wait for paying groups but keeps the daily limit, the feature lock and the pool's
// rules.
void TravellingMerchantShop::AddEvent() {
  if (!merchant && CanVisit()) SetMerchant(RollEvent());
}

// One existing event is enough, but a storeevent_num of 0 fails the row even when its ids exist.
bool TravellingMerchantShop::IsPlayable(const Korvel::EventCustomerConfig& row) {
  GameDataHelp& tables = GameDataHelp::Instance();
  const bool hasEvent =
      row.storeevent_num > 0 && row.storeevent.Any([&](int id) { return tables.GetEventConfigById(id) != nullptr; });
  return hasEvent && tables.GetCustomerConfigById(row.customer) != nullptr;
}

engine::List<engine::Ptr<const Korvel::EventCustomerConfig>> TravellingMerchantShop::GetEventConfigPool() {
  eventPool.clear();
  const GameData& save = GameData::Instance();
  for (const auto& row : GameDataHelp::Instance().GetAllEventCustomerConfig()) {
    const auto guest = save.GetUnlockCustomerData(row->customer);
    // The level must match exactly: a guest at favour level 3 brings in rows of level 3, not those
    // of 2.
    if (!guest || guest->FavoLv() != row->level) continue;
    if (IsPlayable(*row)) {
      // OnUpdate can ask for the pool on many frames in a row, so a bad row is remembered and
      // logged once.
      eventPool.push_back(row);
    } else if (!reportedRows.Contains(row->id)) {
      reportedRows.push_back(row->id);
      engine::Log::Error("EventCustomerConfig {} makes no visit: it needs an event and an existing customer", row->id);
    }
  }
  return eventPool;
}

engine::Ptr<const Korvel::EventCustomerConfig> TravellingMerchantShop::RollEvent() {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Event)) return nullptr;
  GetEventConfigPool();
  return eventPool.empty() ? nullptr : engine::Random::Pick(eventPool);
}

int TravellingMerchantShop::RandomHappy() const { return initHappy.empty() ? 0 : engine::Random::Pick(initHappy); }

void TravellingMerchantShop::SetMerchant(engine::Ptr<const Korvel::EventCustomerConfig> eventConfig) {
  if (!eventConfig) return;
  merchant = engine::MakeShared<TravellingMerchant>(
      *eventConfig, TravellingMerchant::Visit{RandomHappy(), waitTime, BirthPosition(), StandPosition()});
  if (!merchantRole) LoadMerchantRole();
  if (merchantRole) BringIn(merchant->BirthPosition());
}

// Needs both merchant and merchantRole set. isOpen goes up before SaveVisit, because SaveVisit
// clears the record of a visit that is not open.
void TravellingMerchantShop::BringIn(engine::Vec2 from) {
  if (const auto skin = merchant->SkinConfig()) merchantRole->ReloadSkeletonDataAsset(skin->res);
  merchantRole->GetNode().SetActive(true);
  merchantRole->SetPosition(engine::Vec3(from, 0));
  WalkTo(merchant->StandPosition());
  merchant->isOpen = true;
  SaveVisit();
}

void TravellingMerchantShop::WalkTo(engine::Vec2 point) {
  merchantRole->SetDestinationNode(DestinationNode(engine::Vec3(point, 0)));
  merchantRole->SetPlayAnimation("move", 1, true);
}

void TravellingMerchantShop::SaveVisit() {
  GameData& save = GameData::Instance();
  const bool isPending = merchant && merchant->isOpen && !merchant->EventAllClear() &&
                         merchant->Type() == TravellingMerchant::EventType::MainLine && merchant->EventCustomerConfig();
  // A visit that is closed, fully answered or of the street type leaves no record, so a restart
  // cannot bring it back.
  if (!isPending) {
    if (save.GetMerchantVisit()) save.SetMerchantVisit(nullptr);
    return;
  }
  auto visit = engine::MakeShared<MerchantVisitRecord>();
  visit->rowId = merchant->EventCustomerConfig()->id;
  visit->eventIds = merchant->EventIds();
  visit->eventIdx = merchant->CurrEventIdx();
  visit->happy = merchant->HappyPoint();
  visit->stay = merchant->StayCountdown();
  save.SetMerchantVisit(visit);
}

void TravellingMerchantShop::RestoreVisit() {
  GameData& save = GameData::Instance();
  const auto visit = save.GetMerchantVisit();
  if (!visit || !merchantRole) return;
  // The old record goes first: if a check below fails, the stale visit is not tried again on the
  // next start. On success BringIn writes a new one.
  save.SetMerchantVisit(nullptr);
  GameDataHelp& tables = GameDataHelp::Instance();
  const auto row = tables.GetAllEventCustomerConfig().Find([&](const auto& r) { return r->id == visit->rowId; });
  // The saved ids may no longer be in the tables, and one missing event drops the whole visit.
  // With 3 ids, eventIdx must be 0 to 2.
  const bool eventsExist = !visit->eventIds.empty() && visit->eventIds.HasIndex(visit->eventIdx) &&
                           !visit->eventIds.Any([&](int id) { return tables.GetEventConfigById(id) == nullptr; });
  if (!row || !IsPlayable(*row) || !eventsExist || visit->stay <= 0) return;
  merchant = engine::MakeShared<TravellingMerchant>(
      *row, TravellingMerchant::Visit{visit->happy, visit->stay, BirthPosition(), StandPosition()});
  merchant->Restore(visit->eventIds, visit->eventIdx, visit->happy, visit->stay);
  BringIn(merchant->StandPosition());
}

// Works in two steps over several updates. The first call turns him round and closes the visit;
// later calls wait for the path's end, then hide the role, which stays for the next visit, and
// drop the merchant so that OnUpdate can roll again.
void TravellingMerchantShop::CheckMerchantLeave() {
  if (!merchant || !merchantRole) return;
  if (merchant->isOpen) {
    WalkTo(merchant->BirthPosition());
    merchant->isOpen = false;
    SaveVisit();
    game::event().Send(MsgType::HomeShowCustomerEventIcon, false);
  } else if (merchantRole->ReachedEndOfPath()) {
    merchantRole->GetNode().SetActive(false);
    merchantRole->SetPlayAnimation("idle");
    merchant = nullptr;
  }
}

void TravellingMerchantShop::OnEventPanel() {
  if (!merchant || !merchant->isOpen || isShowPanel) return;
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  const Korvel::ShowOptions options{.layer = Korvel::PanelLayer::kMain, .param = merchant};
  // A street event goes to the question panel even when it is fully answered. The final panel
  // leaves isShowPanel unset, so the stay keeps running behind it.
  if (!merchant->EventAllClear() || merchant->Type() == TravellingMerchant::EventType::Street) {
    isShowPanel = true;
    panels.Show<EventPanel>(options);
  } else {
    panels.Show<EventFinalPanel>(options);
  }
}

void TravellingMerchantShop::LoadMerchantRole() {
  merchantRole = RoleManager::Instance().SpawnTravellingMerchantRole();
  if (!merchantRole) return;
  merchantRole->SetPlayAnimation("idle");
  merchantRole->GetNode().SetActive(false);
}

void TravellingMerchantShop::UpdateNumOfRoll() {
  // Without a row for the level the last value stays, which is 10 at the start.
  if (const auto level = GameDataHelp::Instance().GetPlayerLevelConfigByLevel(GameData::Instance().GetPlayerLevel())) {
    numOfRoll = level->tables;
  }
}
