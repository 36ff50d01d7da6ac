/*
 * Lets a script open an offer's panel directly by kind and id. The kind picks a panel and model
 * pair; the id is looked up in the configuration first, then handed to the model, and the panel is
 * shown last. Activities are also opened in the save data on the way.
 */
#include <string>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/ADGiftData.h"
#include "engine/core/Error.h"
#include "framework/ui/panels/UIManager.h"
#include "play/Commands.h"
#include "play/Playthrough.h"
#include "play/Runner.h"
#include "ui/gifts/offers/ADGiftPanel.h"
#include "ui/gifts/offers/AdGiftFuncManager.h"
#include "ui/gifts/offers/GiftBlockPanel.h"
#include "ui/gifts/offers/GoldCatPanel.h"
#include "ui/gifts/offers/NewbieGiftPanel.h"
#include "ui/gifts/offers/PassportPanel.h"

namespace play {

namespace {

template <class Panel, class Model>
void ShowOffer(int id) {
  // The id goes in before Show, so a panel that reads its model while opening finds this offer.
  Core::UI::GetModel<Model>().SetData(id);
  Korvel::UIManager::Instance().Show<Panel>();
}

// The activity's panel, opening the activity first as its window and condition would.
template <class Panel, class Model>
void ShowActivity(int id) {
  // Checked before Open, so an unknown id leaves the save data as it was.
  if (!Korvel::ConfigMgr::Get<Korvel::ActivityConfig>(id))
    throw engine::Error("there is no activity " + std::to_string(id));
  GameData::ADGiftData()->Open(id);
  ShowOffer<Panel, Model>(id);
}

void OpenOffer(Playthrough& playthrough, const Step& step) {
  const std::string& kind = step.Word(0);
  // Without an ID this is 0, which the kinds that need one look up like any other.
  const int id = static_cast<int>(step.NumberOr(1, 0));
  if (kind == "pass") {
    if (!Korvel::ConfigMgr::Get<Korvel::PassportConfig>(id)) throw engine::Error("there is no pass " + step.Word(1));
    ShowOffer<PassportPanel, PassportModel>(id);
  } else if (kind == "adgift") {
    ShowActivity<ADGiftPanel, ADGiftPanelModel>(id);
  } else if (kind == "pack") {
    ShowActivity<NewbieGiftPanel, NewbieGiftModel>(id);
  } else if (kind == "cat") {
    ShowActivity<GoldCatPanel, GoldCatModel>(id);
  } else if (kind == "giftblock") {
    Korvel::UIManager::Instance().Show<GiftBlockPanel>();
  } else {
    throw engine::Error("'" + kind + "' is none of pass, adgift, pack, cat and giftblock");
  }
  // Thirty frames at sixty a second, all drawn as the panel settles; a fault logged meanwhile is
  // thrown from this command.
  playthrough.Wait(0.5f);
}

}  // namespace

void DefineOfferCommands(Runner& runner) {
  // Opens an offer's panel: a pass by its id, an activity's panel by the activity's id (opening it), or the street's
  // gift block.
  runner.Define("offer KIND [ID]", OpenOffer);
}

}  // namespace play
