#include "minigames/street/board/MonopolyGridEvent.h"

#include "data/config/rows/BattleRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/ui/Label.h"
#include "game/world/effects/NameFollowObject.h"
#include "minigames/street/battle/MonopolyBattleModel.h"

void MonopolyGridEvent::Describe(engine::Type<MonopolyGridEvent>& type) {
  type.Base<BaseHudItem>()
      .Field("nameText", &MonopolyGridEvent::nameText)
      .Action("OnBattle", &MonopolyGridEvent::OnBattle);
}

void MonopolyGridEvent::OnUpdate(const engine::Shared<MonopolyGridData>& record) {
  _record = record;
  const auto battle = record ? record->StreetBattleConfig() : nullptr;
  if (nameText) nameText->SetText(battle ? Korvel::LocalizationManager::GetString(battle->name) : std::string());
}

void MonopolyGridEvent::SetCam(engine::Ref<engine::Camera> camera) {
  if (const auto follower = GetComponent<NameFollowObject>()) {
    follower->SetMain(camera);
    follower->UpdatePos();
  }
}

void MonopolyGridEvent::OnBattle() {
  if (!_record) return;
  const int battleId = _record->BattleId();
  if (battleId <= 0) return;
  MonopolyBattleEntry::OpenGridBattle(_record->GridId(), battleId);
}
