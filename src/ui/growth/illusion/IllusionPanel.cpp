/*
 * Draws the skin sets, from the store tab down to the single facility. IllusionItem lists the
 * sets, a tap on a StoreIllsionCell opens IllusionPanel with the set's id, and the panel fills its
 * facility cells and hands the set to attrInfo for the bonus steps. Ownership comes from
 * FacilityManager and IllusionMgr, and the worn skin from GameData under the facility's suitTag.
 * While the panel is enabled it listens for wear changes and refreshes its facility list.
 */
#include "ui/growth/illusion/IllusionPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/illusion/IllusionMgr.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "ui/growth/store/StoreDetailPanel.h"

namespace {

constexpr int kSetStepFields = 3;  // owned count, attribute id, bonus text

std::string SetText(int id) { return Korvel::LocalizationManager::GetString(id); }

// The count from GetIllusionLockCount serves here as the number owned: 3 of 8 reads "3/8". An
// unknown set shows a total of 0.
std::string CountLine(int setId) {
  const auto set = GameDataHelp::Instance().GetIllusionConfigById(setId);
  return fmt::format("{0}/{1}", IllusionMgr::Instance().GetIllusionLockCount(setId), set ? set->facilityId.Count() : 0);
}

}  // namespace

// --- A facility of a set ---

void IllusionCell::Describe(engine::Type<IllusionCell>& type) {
  type.Required("icon", &IllusionCell::icon)
      .Required("nameText", &IllusionCell::nameText)
      .Required("attrText", &IllusionCell::attrText)
      .Required("ownedNode", &IllusionCell::ownedNode)
      .Required("lockedNode", &IllusionCell::lockedNode)
      .Required("wornNode", &IllusionCell::wornNode)
      .Action("OnDetail", &IllusionCell::OnDetail);
}

void IllusionCell::SetData(int facilityId) {
  _facilityConfig = GameDataHelp::Instance().GetFacilityConfigById(facilityId);
  Refresh();
}

// Reads ownership and the worn skin anew on each call, so it can run again for the same facility.
// It does nothing until SetData has found a row.
void IllusionCell::Refresh() {
  if (!_facilityConfig) return;
  const Korvel::FacilityConfig& facility = *_facilityConfig;
  const auto look = GameDataHelp::Instance().GetFacilityInfoConfigById(facility.id);
  // A facility without a look row gets an empty sprite name, so `look` is never dereferenced when
  // null.
  EngineEx::SetSprite(icon, look ? look->icon : std::string());
  nameText->SetText(SetText(facility.name));
  attrText->SetText(CompAttribute::AttributeToString(facility.attributeId));
  const bool owned = FacilityManager::Instance().IsUnlockFacility(facility.id);
  icon->SetGrey(!owned);
  ownedNode->SetActive(owned);
  lockedNode->SetActive(!owned);
  // GameData gives one worn id per suitTag, so among facilities that share a tag at most one
  // carries the mark.
  wornNode->SetActive(owned && GameData::Instance().GetWearIllusionId(facility.suitTag) == facility.id);
}

void IllusionCell::OnDetail() {
  if (_facilityConfig) StoreDetailPanel::Open(_facilityConfig, StoreSource::Illusion);
}

// --- A bonus step ---

void IllusionAttrInfoCell::Describe(engine::Type<IllusionAttrInfoCell>& type) {
  type.Required("countText", &IllusionAttrInfoCell::countText)
      .Required("desText", &IllusionAttrInfoCell::desText)
      .Field("reachedNode", &IllusionAttrInfoCell::reachedNode);
}

void IllusionAttrInfoCell::SetData(int needed, int textId, bool isReached) {
  countText->SetText(std::to_string(needed));
  desText->SetText(fmt::format("<color={0}>{1}</color>", isReached ? "#34961F" : "#000000", SetText(textId)));
  // Bound with Field and not Required, so a cell may come without this node.
  if (reachedNode) reachedNode->SetActive(isReached);
}

void IllusionAttrInfoPanel::Describe(engine::Type<IllusionAttrInfoPanel>& type) {
  type.Required("attrList", &IllusionAttrInfoPanel::attrList);
}

void IllusionAttrInfoPanel::SetData(engine::Ptr<const Korvel::IllusionConfig> set) {
  _illusionConfig = std::move(set);
  // SetData runs each time the panel shows a set, so the steps of the previous one have to go
  // first.
  _listDatas.clear();
  _listDes.clear();
  // attr holds three values per step. From 2, 101, 501, 4, 102, 502 the needed counts are 2 and 4
  // and the texts 501 and 502; the attribute id in the middle is not shown here. The bound leaves
  // out a last step with fewer than three values.
  for (int i = 0; i + kSetStepFields <= _illusionConfig->attr.Count(); i += kSetStepFields) {
    _listDatas.push_back(_illusionConfig->attr[i]);
    _listDes.push_back(_illusionConfig->attr[i + 2]);
  }
  owned_ = IllusionMgr::Instance().GetIllusionLockCount(_illusionConfig->id);
  attrList->Init(_listDatas.Count(), {this, &IllusionAttrInfoPanel::OnItemRender});
}

void IllusionAttrInfoPanel::OnItemRender(const engine::ListCell& cell) {
  cell.node->SetName("step" + std::to_string(cell.index));
  // With 3 owned, a step that needs 2 is reached and one that needs 4 is not.
  cell.Get<IllusionAttrInfoCell>()->SetData(_listDatas[cell.index], _listDes[cell.index],
                                            owned_ >= _listDatas[cell.index]);
}

// --- A set ---

void IllusionPanel::Describe(engine::Type<IllusionPanel>& type) {
  type.Base<BaseUI>()
      .Required("facilityList", &IllusionPanel::facilityList)
      .Required("countText", &IllusionPanel::countText)
      .Required("titleText", &IllusionPanel::titleText)
      .Required("attrInfo", &IllusionPanel::attrInfo)
      .Action("OnAutoWear", &IllusionPanel::OnAutoWear);
}

// setId travels as an int, the exact type that OnShow casts back to.
void IllusionPanel::Open(int setId) { Korvel::UIManager::Instance().Show<IllusionPanel>({.param = setId}); }

void IllusionPanel::OnEnable() {
  game::event().Add(this, MsgType::StoreMagicallyChange, {this, &IllusionPanel::OnWearChange});
}

// Undoes the registration of OnEnable, so the event manager does not keep calling a disabled
// panel.
void IllusionPanel::OnDisable() { game::event().RemoveAll(this); }

void IllusionPanel::OnShow(const std::any& setId) {
  const int* id = std::any_cast<int>(&setId);
  // A parameter of another type and an id without a row both end as null, which hides the panel
  // before anything is drawn.
  _illusionConfig = id ? GameDataHelp::Instance().GetIllusionConfigById(*id) : nullptr;
  if (!_illusionConfig) return Hide();
  titleText->SetText(SetText(_illusionConfig->name));
  countText->SetText(CountLine(_illusionConfig->id));
  // OnItemRender looks the facility up by cell index in this list, so it has to be set before
  // Init.
  _listDatas = _illusionConfig->facilityId;
  facilityList->Init(_listDatas.Count(), {this, &IllusionPanel::OnItemRender});
  attrInfo->SetData(_illusionConfig);
}

void IllusionPanel::OnItemRender(const engine::ListCell& cell) {
  cell.node->SetName("skin" + std::to_string(_listDatas[cell.index]));
  cell.Get<IllusionCell>()->SetData(_listDatas[cell.index]);
}

void IllusionPanel::OnWearChange() {
  // Putting a skin on changes neither the owned count nor the bonus steps, so redrawing the
  // facility cells is enough.
  if (facilityList) facilityList->Refresh();
}

void IllusionPanel::OnAutoWear() {
  if (!_illusionConfig) return;
  auto& help = GameDataHelp::Instance();
  for (const int id : _illusionConfig->facilityId) {
    const auto facility = help.GetFacilityConfigById(id);
    if (!facility || !FacilityManager::Instance().IsUnlockFacility(id)) continue;
    // An id of 0 or below means that the group wears nothing. The choice is stored inside the
    // loop, so a later facility with the same suitTag finds the group taken: if 11 is not owned
    // while 12 and 13 are, 12 is put on and 13 is passed over.
    if (GameData::Instance().GetWearIllusionId(facility->suitTag) <= 0) {
      GameData::Instance().SetWearIllusionId(facility->suitTag, id);
    }
  }
}

// --- The store's skin list ---

void StoreIllsionCell::Describe(engine::Type<StoreIllsionCell>& type) {
  type.Required("icon", &StoreIllsionCell::icon)
      .Required("nameText", &StoreIllsionCell::nameText)
      .Required("countText", &StoreIllsionCell::countText)
      .Action("OnClick", &StoreIllsionCell::OnClick);
}

void StoreIllsionCell::SetData(engine::Ptr<const Korvel::IllusionConfig> set) {
  _illusionConfig = std::move(set);
  EngineEx::SetSprite(icon, _illusionConfig->icon);
  nameText->SetText(SetText(_illusionConfig->name));
  countText->SetText(CountLine(_illusionConfig->id));
}

void StoreIllsionCell::OnClick() {
  // Guards a tap on a cell that SetData has not filled yet.
  if (_illusionConfig) IllusionPanel::Open(_illusionConfig->id);
}

void IllusionItem::Describe(engine::Type<IllusionItem>& type) { type.Required("setList", &IllusionItem::setList); }

// OnEnable calls this too, so enabling the tab builds the list anew and the cells read the owned
// counts again.
void IllusionItem::OnShow() {
  if (!setList) return;
  listDatas = GameDataHelp::Instance().GetAllIllusionConfig();
  setList->Init(listDatas.Count(), {this, &IllusionItem::OnItemRender});
}

void IllusionItem::OnItemRender(const engine::ListCell& cell) {
  cell.node->SetName("set" + std::to_string(listDatas[cell.index]->id));
  cell.Get<StoreIllsionCell>()->SetData(listDatas[cell.index]);
}
