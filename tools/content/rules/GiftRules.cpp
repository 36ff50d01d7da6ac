#include <map>
#include <string>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

enum GiftType { kPopGift = 1, kNewbieGift = 2 };
enum ButtonKind { kGiftPopButton = 1, kGiftNewbieButton = 2, kLastButtonKind = 6 };
enum Handler { kGiftNewbieHandler = 2, kGiftPopHandler = 3 };
constexpr int kDaysOfANewbieLevel = 3;
constexpr int kNewbieLevels = 3;
constexpr int kButtonAreas = 2;  // the home panel's areas: the gift column and the offers beside it

void CheckButtons(Checker& check) {
  const auto buttons = check.Table<BtnConfig>();
  buttons["name"].Text();
  buttons["ico"].Sprite();
  buttons["function"].Between(kGiftPopButton, kLastButtonKind);
  buttons["btnPanelId"].Between(1, kButtonAreas);
  buttons["redDotFuncIds"].Between(100, 141);
  buttons["redDotAnyShow"].OneOf({0, 1});
}

// A gift row's button must be of the kind that its taps expect.
void CheckButtonKind(Checker& check, const RowsOf<GiftConfig>& gifts, int kind) {
  const auto buttons = check.Table<BtnConfig>();
  gifts.Where([](auto& gift) { return gift.btn > 0; })["btn"].Row<BtnConfig>();
  gifts.Where([](auto& gift) { return gift.btn > 0; })
      .Expect("btn", "should be a button of kind " + std::to_string(kind),
              [&](auto& gift) { return buttons.Find(gift.btn)->function == kind; });
}

// Each pack of a gift is delivered by that gift's handler, and only once.
void CheckPacksOf(Checker& check, const RowsOf<GiftConfig>& gifts, int handler) {
  const auto packs = check.Table<PurchaseConfig>();
  gifts.Expect("recharge", "should name once-only packs of handler " + std::to_string(handler), [&](auto& gift) {
    for (const int id : gift.recharge) {
      if (id <= 0) continue;
      const auto pack = packs.Find(id);
      if (!pack || pack->payHandler != handler || pack->payType == 0 || pack->iapId.empty()) return false;
    }
    return true;
  });
}

void CheckPopGifts(Checker& check) {
  const auto gifts = check.Table<GiftConfig>().Where("type", kPopGift);
  gifts["sub"].Between(1, 4);
  gifts.Unique({"sub"});
  gifts["name"].Text();
  gifts["time"].AtLeast(1);
  gifts["icoimg"].Sprite();
  gifts["open"].At(1).Row<FunctionConfig>("function");
  gifts["recharge"].NotEmpty();
  // The delivery finds a pack's gift and step by the pack's id.
  gifts["recharge"].Optional().Unique();
  CheckButtonKind(check, gifts, kGiftPopButton);
  CheckPacksOf(check, gifts, kGiftPopHandler);
}

void CheckNewbieGift(Checker& check) {
  const auto days = check.Table<GiftConfig>().Where("type", kNewbieGift);
  days["sub"].Between(1, kNewbieLevels);
  std::map<int, int> daysOfLevel;
  for (const GiftConfig* day : days.All()) ++daysOfLevel[day->sub];
  days.Expect("sub", "should have three days", [&](auto& day) { return daysOfLevel[day.sub] == kDaysOfANewbieLevel; });
  days["reward"].NotEmpty();

  // The first day of a level carries its name, pack and button, and the staff member that the preview shows.
  const auto staff = check.Table<StaffConfig>();
  const auto firsts = days.Where([&](auto& day) {
    const auto all = days.Where("sub", day.sub).All();
    return !all.empty() && all.front() == &day;
  });
  firsts["name"].Text();
  firsts["recharge"].Length(1).Row<PurchaseConfig>();
  firsts["btn"].Row<BtnConfig>();
  firsts.Expect("reward", "should start with a staff member", [&](auto& day) {
    return static_cast<bool>(staff.Find(day.reward.front()));
  });
  firsts["pop_up"].Row<FunctionConfig>("function");
  CheckButtonKind(check, firsts, kGiftNewbieButton);
  CheckPacksOf(check, firsts, kGiftNewbieHandler);
}

}  // namespace

void CheckGifts(Checker& check) {
  CheckButtons(check);
  CheckPopGifts(check);
  CheckNewbieGift(check);
}

}  // namespace content
