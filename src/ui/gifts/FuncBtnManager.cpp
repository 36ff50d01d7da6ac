/*
 * Keeps the table from button kind to factory, and the list of live offer buttons with the areas
 * that show them. A button's BtnConfig row steers both: its function picks the factory, and its
 * area id picks the panel to redraw. Creating a button sorts the list again, so that an area can
 * copy its share in display order. The factories have to be registered before the first button is
 * made, which OnAwake sees to.
 */
#include "ui/gifts/FuncBtnManager.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "framework/core/Game.h"
#include "framework/core/TypeNames.h"
#include "framework/core/boot/GameManager.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "ui/gifts/FuncBtnComp.h"
#include "ui/gifts/buttons/FuncButtons.h"

namespace {

struct Factories {
  engine::OrderedMap<int, std::function<IFuncButton*()>> makers;
  bool isRegister = false;
};

Factories& Table() { return engine::PerRun<Factories>(); }

}  // namespace

// --- The registry ---

void FuncBtnRegister::Register() {
  Factories& table = Table();
  // A second call in the same run must stop here, because Add throws on a kind that is already in
  // the table.
  if (std::exchange(table.isRegister, true)) return;
  table.makers.clear();
  Register<GiftPopButton>(static_cast<int>(EFuncButtonType::GiftPop));
  Register<GiftNewbieButton>(static_cast<int>(EFuncButtonType::GiftNewbie));
  Register<PassportButton>(static_cast<int>(EFuncButtonType::Passport));
  Register<ADGiftButton>(static_cast<int>(EFuncButtonType::AdGift));
  Register<NewbieGiftButton>(static_cast<int>(EFuncButtonType::NewGift));
  Register<FortuneCatButton>(static_cast<int>(EFuncButtonType::FortuneCat));
}

bool FuncBtnRegister::isRegister() { return Table().isRegister; }

void FuncBtnRegister::Add(int type, std::function<IFuncButton*()> make) {
  if (!Table().makers.TryAdd(type, std::move(make))) throw engine::Error(fmt::format("button kind {} twice", type));
}

IFuncButton* FuncBtnRegister::Create(const Korvel::BtnConfig& cfg) {
  const auto make = Table().makers.Find(cfg.function);
  if (!make) {
    engine::Log::Error(" BtnConfigId:{} btnType :{} 对应的IFuncButton 不存在，请先注册", cfg.id, cfg.function);
    return nullptr;
  }
  return (*make)();
}

// --- The manager ---

void FuncBtnManager::OnAwake() {
  FuncBtnRegister::Register();
  game::event().Add(this, Core::Event::EventId::RefreshActivityBtn, {this, &FuncBtnManager::RefreshBtn});
  if (const auto manager = game::manager()) manager->AddPauseAction({this, &FuncBtnManager::OnAppPause});
}

void FuncBtnManager::OnDispose() {
  game::event().RemoveAll(this);
  if (const auto manager = game::manager()) manager->RemovePauseAction({this, &FuncBtnManager::OnAppPause});
}

// The device's date may have been changed meanwhile.
void FuncBtnManager::OnAppPause(bool pause) {
  if (!pause) FuncBtnLoadData::KeepEndsWithinLengths();
}

void FuncBtnManager::RefreshBtn() { FuncBtnLoadData::LoadAll(false); }

engine::Ref<IFuncButton> FuncBtnManager::Get(int btnId) const {
  return btns.Find([btnId](const engine::Ref<IFuncButton>& button) { return button && button->id == btnId; });
}

engine::Ref<IFuncButton> FuncBtnManager::GetOrAdd(int btnId) {
  // Reusing the live button keeps each id in the list at most once, so Get may stop at the first
  // match.
  if (const engine::Ref<IFuncButton> found = Get(btnId)) return found;
  const auto cfg = Korvel::ConfigMgr::Get<Korvel::BtnConfig>(btnId);
  if (!cfg) {
    Korvel::ConfigMgr::LogError<Korvel::BtnConfig>(btnId);
    return nullptr;
  }
  IFuncButton* button = FuncBtnRegister::Create(*cfg);
  if (!button) return nullptr;
  // The id goes in before the button joins the list, because Get and SortBtn go by it.
  button->InnerSetId(btnId);
  btns.push_back(button);
  return button;
}

engine::Ref<IFuncButton> FuncBtnManager::CreateButton(int btnId, int64_t endTime, bool refresh,
                                                      const std::type_info& type) {
  const engine::Ref<IFuncButton> button = GetOrAdd(btnId);
  if (!button) return nullptr;
  IFuncButton& found = *button;
  // Asking for IFuncButton accepts any class. Otherwise the class must match exactly; one derived
  // from the requested class counts as a mismatch.
  const bool matches = type == typeid(IFuncButton) || typeid(found) == type;
  if (!matches) {
    engine::Log::Error("buttonId: {} 类型转换失败：{} => {} ", btnId, Core::ShortTypeName(typeid(found)),
                       Core::ShortTypeName(type));
  }
  found.SetEndTime(endTime);
  // Sorted before the refresh, because GetBtnList copies the list in its present order and
  // RefreshBtn turns that order into child positions.
  Sort();
  if (refresh) RefreshBtnPanels(found.cfg->btnPanelId);
  return matches ? button : nullptr;
}

void FuncBtnManager::Remove(int btnId, bool refresh) {
  const engine::Ref<IFuncButton> button = Get(btnId);
  if (!button) return;
  // The area's id is read while the button is still whole; the refresh at the end needs it after
  // Destroy. The button leaves the list first, so that the refresh no longer finds it.
  const int panelId = button->cfg ? button->cfg->btnPanelId : 0;
  btns.Remove(button);
  button->Destroy();
  if (refresh) RefreshBtnPanels(panelId);
}

void FuncBtnManager::RegisterBtnPanel(FuncBtnComp& panel) {
  // An entry whose area is gone does not count, so a screen that is built again can take its id
  // over. Registering the same area twice changes nothing.
  if (const auto live = btnPanels.Find(panel.btnPanelId); live && *live && live->Get() != &panel) {
    throw engine::Error(fmt::format(" {}: 动态按钮区域 btnPanelId 已经存在，请设置不同的区域Id", panel.btnPanelId));
  }
  btnPanels[panel.btnPanelId] = &panel;
}

void FuncBtnManager::RemoveBtnPanel(const FuncBtnComp& panel) {
  // An area removes its own entry or a dead one, but never that of another live area which has
  // taken the id since.
  if (const auto live = btnPanels.Find(panel.btnPanelId); live && (!*live || live->Get() == &panel)) {
    btnPanels.Remove(panel.btnPanelId);
  }
}

void FuncBtnManager::GetBtnList(int btnPanelId, engine::List<engine::Ref<IFuncButton>>* list) const {
  if (!list) return;
  list->clear();
  for (const engine::Ref<IFuncButton>& button : btns) {
    if (button && button->cfg && button->cfg->btnPanelId == btnPanelId) list->push_back(button);
  }
}

void FuncBtnManager::RefreshBtnPanels(int btnPanelId) {
  const auto panel = btnPanels.Find(btnPanelId);
  // An offer can be raised while no screen with its area exists. The button then waits in the list
  // until the area's own next refresh.
  if (panel && *panel) (*panel)->RefreshBtn();
}

int FuncBtnManager::SortBtn(const IFuncButton& a, const IFuncButton& b) {
  // A negative result puts `a` first. With sort ids 5 and 3 it is 3 - 5 = -2, so 5 comes before 3;
  // the button's own id decides only between equal sort ids.
  return a.sortId != b.sortId ? b.sortId - a.sortId : b.id - a.id;
}

void FuncBtnManager::Sort() {
  btns.Sort([](const engine::Ref<IFuncButton>& a, const engine::Ref<IFuncButton>& b) { return SortBtn(*a, *b) < 0; });
}
