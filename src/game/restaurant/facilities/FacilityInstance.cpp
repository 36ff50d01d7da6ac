/*
 * Shows and swaps the model of one slot of the restaurant map. New data waits in newFacilityData
 * until the state is Free; SetFacilityData then works out the look that is worn, and SetSkin
 * removes the old model and builds the new one. Removing and building both end in AnnounceChange,
 * which renews the bonus before it sends the event, so that listeners find it up to date.
 */
#include "game/restaurant/facilities/FacilityInstance.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/save/GameData.h"
#include "engine/render/IsoObject.h"
#include "framework/assets/Assets.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/managers/facilities/FacilityData.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/world/effects/EffectHelp.h"

namespace {

constexpr std::string_view kCheckpointTag = "关卡";
constexpr char kBuildSmoke[] = "P_Effect_BuildSmoke_01";
constexpr float kBuildSmokeSeconds = 2;

FacilityInstance::Look OwnLook(const FacilityData& facility) {
  return GameDataHelp::Instance().GetFacilityInfoConfigById(facility.Config()->resId[0]);
}

FacilityInstance::Look WornLook(const FacilityData& facility) {
  // The skin is looked up by suitTag, so facilities that share a tag change their look together.
  // An id of zero or less means the facility's own look.
  const int skin = GameData::Instance().GetWearIllusionId(facility.Config()->suitTag);
  return skin > 0 ? GameDataHelp::Instance().GetFacilityInfoConfigById(skin) : OwnLook(facility);
}

}  // namespace

void FacilityInstance::Describe(engine::Type<FacilityInstance>& type) {
  type.Base<Component>()
      .Field("facilityTag", &FacilityInstance::facilityTag)
      .Field("region", &FacilityInstance::region)
      .Field("category", &FacilityInstance::category)
      .Field("createNode", &FacilityInstance::createNode);
}

FacilityInstance::FacilityInstance() : compAttribute(engine::MakeShared<CompAttribute>()) {}

bool FacilityInstance::IsCheck() const { return facilityTag == kCheckpointTag; }

engine::Ref<engine::Node> FacilityInstance::CreateNode() const { return createNode ? createNode : GetNode(); }

void FacilityInstance::Awake() { FacilityInstanceManager::Instance().RegisterInstance(*this); }

void FacilityInstance::OnEnable() { game::update().Add(this); }

void FacilityInstance::OnDisable() { game::update().Remove(this); }

void FacilityInstance::OnUpdate() {
  // Asked on each update, so that data which waited for guests to leave, or a skin changed in the
  // meantime, shows without a further call.
  if (state == FacilityState::Free) SetFacilityData();
}

void FacilityInstance::SetNewFacilityData(engine::Shared<FacilityData> data, bool playAnim) {
  newFacilityData = std::move(data);
  isPlayAnim = playAnim;
  if (state == FacilityState::Free) SetFacilityData();
}

void FacilityInstance::SetFacilityData() {
  if (!newFacilityData) {
    // Cleared before the model goes, because removing it announces the change and listeners must
    // already find the slot empty.
    currFacilityData = nullptr;
    currFacilityInfoConfig = nullptr;
    return RemoveModel();
  }
  const Look look = WornLook(*newFacilityData);
  // Without this check the model would be rebuilt on each update. A missing model counts as a
  // change even when data and look are the same.
  if (newFacilityData == currFacilityData && facilityGo && look == currFacilityInfoConfig) return;

  // Set before SetSkin, which announces the change: OnInstanceChange takes the bonus from
  // currFacilityData.
  currFacilityData = newFacilityData;
  currFacilityInfoConfig = look;
  SetSkin(look, true);
  if (facilityGo && isPlayAnim)
    EffectHelp::Instance().PlayEffect(kBuildSmoke, facilityGo->Position(), kBuildSmokeSeconds);
}

void FacilityInstance::SetSkin(Look newInfoConfig, bool isNew) {
  if (state != FacilityState::Free || (!facilityGo && !isNew)) return;
  currFacilityInfoConfig = newInfoConfig ? newInfoConfig : OwnLook(*currFacilityData);
  RemoveModel();
  BuildModel(currFacilityInfoConfig->res);
}

void FacilityInstance::OnInstanceChange() {
  // Cleared first so that the bonus never adds up. Swapping one model for another comes here
  // twice, once for the removal and once for the build, and must leave a single bonus.
  compAttribute->Clear();
  if (currFacilityData) compAttribute->Add(currFacilityData->AttributeUnit());
}

void FacilityInstance::RemoveModel() {
  // Also keeps an empty slot quiet: OnUpdate comes here again and again while there is no data,
  // and no event may follow from that.
  if (!facilityGo) return;
  Assets::DestroyAndClear(facilityGo);
  AnnounceChange();
}

void FacilityInstance::BuildModel(const std::string& res) {
  facilityGo = Assets::Instantiate(res);
  facilityGo->SetParent(CreateNode());
  facilityGo->SetPosition(CreateNode()->Position());
  // Sent once the model stands in its place and before it is set active, so listeners work with
  // its final parent and position.
  for (const auto& part : facilityGo->GetComponentsInChildren<engine::IsoObject>(true)) {
    game::event().Send(MsgType::IsoFixTransform, part);
  }
  facilityGo->SetActive(true);
  AnnounceChange();
}

void FacilityInstance::AnnounceChange() {
  OnInstanceChange();
  game::event().Send(MsgType::FacilityInstanceChange, engine::Ref<FacilityInstance>(this));
}
