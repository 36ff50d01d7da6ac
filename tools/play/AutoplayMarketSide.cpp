// The market's side windows as an attentive player meets them: the slots draw that a full bar opens, and the box that
// a clear can win.

#include <string>

#include "data/save/GameData.h"
#include "data/save/records/MarketBoxData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/market/MarketBoxMgr.h"
#include "minigames/market/panels/MarketSlotsPanel.h"
#include "minigames/slots/FruitSlots.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"

namespace play {

namespace {

constexpr int kDiamondsKeptForBoxes = 60;
constexpr int kResearchItem = 10008;  // a box is paid for only out of what is left above this

// The price that the box's pay button shows; 0 when it shows none.
int BoxPrice() {
  for (const engine::Ref<engine::Node>& price : FindShown("MarketBoxRewardUI/pay/price")) {
    if (const auto label = price->GetComponent<engine::Label>()) {
      try {
        return std::stoi(label->Text());
      } catch (const std::exception&) {
        return 0;
      }
    }
  }
  return 0;
}

}  // namespace

bool Autoplayer::DrawSlots(const Sight& sight) {
  const auto panel = Korvel::UIManager::Instance().FindUI<MarketSlotsPanel>();
  const auto wheel = panel ? panel->GetComponentInChildren<FruitSlots>() : nullptr;
  // The free spin runs by itself, and its prize comes in a pop-up of its own; the priced spins are left alone.
  if (wheel && wheel->SlotsState() != FruitSlots::State::Idle) return false;
  if (panel && !isMarketSpinSeen_) {
    isMarketSpinSeen_ = true;
    output_ << "autoplay " << Clock() << " takes the market's free spin (research items "
            << PropsManager::Instance().GetPropsCount(kResearchItem) << ")\n";
  }
  return Close(sight);
}

// A box waits for its tap: one that is new since the last look is opened, as a player tries each box a clear wins.
bool Autoplayer::TapMarketBox(const Sight& sight) {
  const auto won = MarketBoxMgr::Box();
  const int64_t wonAt = won ? won->endTime : 0;
  if (isMarketBoxSeen_ && wonAt == marketBoxSeenEnd_) return false;
  const Sight::Spot* box = sight.Find("MarketBoxUI/box", sight.panel);
  if (!box) return false;
  isMarketBoxSeen_ = true;
  marketBoxSeenEnd_ = wonAt;
  output_ << "autoplay " << Clock() << " opens the market's box\n";
  Tap(*box);
  return true;
}

// The box's view lies over the market board: an ad opens it, or the price while diamonds are to spare; else it is
// closed, and the board is played on.
bool Autoplayer::OpenMarketBox(const Sight& sight) {
  if (const Sight::Spot* ad = sight.Find("MarketBoxRewardUI/ad/watch", sight.panel)) {
    isMarketAd_ = true;
    Tap(*ad);
    return true;
  }
  const Sight::Spot* pay = sight.Find("MarketBoxRewardUI/pay", sight.panel);
  const int price = BoxPrice();
  if (pay && price > 0 && GameData::Instance().GetDiamond() >= kDiamondsKeptForBoxes + price) {
    Tap(*pay);
    return true;
  }
  if (const Sight::Spot* close = sight.Find("MarketBoxRewardUI/close", sight.panel)) {
    Tap(*close);
    return true;
  }
  return false;
}

}  // namespace play
