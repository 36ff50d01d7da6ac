#include "ui/hud/ProgressHudItems.h"

#include <algorithm>
#include <cmath>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/TimeTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/restaurant/kitchen/CookData.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/WashSink.h"
#include "online/GameTime.h"
#include "ui/hud/HudAddProgressUI.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/bubbles/BubbleRole.h"

namespace {

constexpr int kPlatesOutText = 2089005;      // "Out of clean plates: wash up!"
constexpr int kToWashText = 2089011;         // "to wash"
constexpr int kPlatesLowText = 2089012;      // "to wash: at {0}, tap the sponge to wash up"
constexpr int kSpongeComesText = 2089020;    // "At {0} dirty plates the kitchen stops cooking. A sponge comes ..."
constexpr int kWasherWashesText = 2089021;   // "{0} washes up once {1} plates wait: nothing for you to do."
constexpr int kPlatesLessonText = 2089013;   // "Out of clean plates! Tap the sponge to wash up."
constexpr int kWasherComesText = 2089014;    // "to wash: {0} washes at {1}"
constexpr int kPostAWasherText = 2089015;    // "to wash: few plates left, post a dishwasher"
constexpr int kWashedClosedText = 2089017;   // "to wash: washed up while we were closed"
constexpr int kFirstWashText = 2089018;      // "washing up by itself"; the bar under it says how to hurry it
constexpr int kOutBetterSinkText = 2089016;  // "Out of clean plates: wash up! The Store's {0} washes faster."
constexpr int kTapToHurryText = 2089019;     // "Tap to hurry"
constexpr int kTapsLeftText = 2089023;       // "Tap to hurry: {0} taps left"
constexpr int kOneTapLeftText = 2089024;     // "Tap to hurry: 1 tap left"
constexpr int kTapGainText = 2089025;        // "-{0} s"
constexpr int kPlatesTaught = Core::Data::AnyDataDefine::PlatesTaught;
constexpr engine::Color kLowColor = engine::Color::FromRgb(0xFF6A57);

CookData::ProgressType PhaseAt(bool stove) {
  return stove ? CookData::ProgressType::Cook : CookData::ProgressType::Prep;
}

}  // namespace

void SliderHudItem::Describe(engine::Type<SliderHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("slider", &SliderHudItem::slider)
      .Field("hint", &SliderHudItem::hint)
      .Field("hintText", &SliderHudItem::hintText)
      .Field("suds", &SliderHudItem::suds)
      .Field("gain", &SliderHudItem::gain);
}

std::string SliderHudItem::TapGainText(float seconds) {
  // Tenths only where they tell: "-3 s" for a wash of 20 s, "-1.5 s" for one of 10.
  const float tenths = std::round(seconds * 10) / 10;
  const std::string amount = std::abs(tenths - std::round(tenths)) < 0.05f
                                 ? fmt::format("{}", engine::RoundToInt(tenths))
                                 : fmt::format("{:.1f}", tenths);
  return engine::Format(engine::Texts::Get(kTapGainText), amount);
}

int SliderHudItem::TapsLeft(float left, float whole, float share) {
  if (!(share > 0) || !(whole > 0) || !(left > 0)) return 0;
  // A hair over a whole number of taps is not one tap more.
  return std::max(1, engine::ToInt(std::ceil(left / (whole * share) - 0.01f)));
}

engine::Ref<SliderHudItem> SliderHudItem::ShowOver(engine::Node& target, float seconds,
                                                   engine::Ref<IHudAddProgress> work, ProgressKind kind) {
  const engine::Ref<SliderHudItem> bar = HudManager::Instance().AddHud<SliderHudItem>(target);
  bar->SetAddProgressHud(work, kind);
  bar->Init(seconds);
  // The wash is the one piece of work that a player starts and then waits on, with nothing else to do at the sink:
  // its bar says that a tap hurries it, and how many taps finish it, and each tap says what it took off.
  const bool isWash = kind == ProgressKind::Wash;
  const auto* taps = isWash ? AddProgressCfg::Instance().Get(kind) : nullptr;
  bar->tapShare_ = taps ? taps->percent : 0;
  bar->tapsSaid_ = -1;
  if (bar->hint) bar->hint->SetActive(isWash);
  if (bar->suds) bar->suds->SetActive(isWash);
  if (bar->gain) bar->gain->SetText("");
  bar->SayTapsLeft();
  return bar;
}

void SliderHudItem::AddProgress(float progress) {
  _cur += _max * progress;
  if (!suds || !suds->IsActiveSelf()) return;
  if (gain) gain->SetText(TapGainText(_max * progress));
  SayTapsLeft();
}

void SliderHudItem::SayTapsLeft() {
  if (!hint || !hint->IsActiveSelf() || !hintText) return;
  const int left = TapsLeft(_max - _cur, _max, tapShare_);
  if (left == std::exchange(tapsSaid_, left)) return;
  if (left <= 0) return hintText->SetTextId(kTapToHurryText);
  hintText->SetText(left == 1 ? engine::Texts::Get(kOneTapLeftText)
                              : engine::Format(engine::Texts::Get(kTapsLeftText), left));
}

void SliderHudItem::Init(float max) {
  _initTime = engine::ClampToInt(TimeTool::GetTimeStamp(GameTime::UtcNow()));
  _max = max;
  _cur = 0;
  slider->SetMaxValue(max);
  slider->SetValue(0);
}

void SliderHudItem::OnRestShow() {
  _cur = std::max<float>(_cur, engine::ClampToInt(TimeTool::GetTimeStamp(GameTime::UtcNow())) - _initTime);
}

void SliderHudItem::Update() {
  _cur += engine::Time::DeltaTime();
  slider->SetValue(_cur);
  SayTapsLeft();  // the wash runs by itself as well, and fewer taps are left as it does
  if (_cur >= _max) RemoveSelf();
}

void DishProgressHudItem::Describe(engine::Type<DishProgressHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("iconImage", &DishProgressHudItem::iconImage)
      .Required("slider", &DishProgressHudItem::slider);
}

void DishProgressHudItem::RefreshUI(engine::Shared<CookData> dish) {
  GetNode().SetActive(dish != nullptr);
  if (!dish) return;
  if (const std::string& icon = dish->GetFoodData()->Config()->icon; icon != currentIconPath) {
    currentIconPath = icon;
    EngineEx::SetSprite(iconImage, icon);
  }
  cookData = std::move(dish);
  slider->SetValue(cookData->GetProgressValue(PhaseAt(IsAtStove())));
}

void DishProgressHudItem::AddProgress(float progress) {
  if (cookData) cookData->Cooking(cookData->GetMaxTime(PhaseAt(IsAtStove())) * progress);
}

void WashHudItem::Describe(engine::Type<WashHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("numText", &WashHudItem::numText)
      .Required("washImg", &WashHudItem::washImg)
      .Required("bgImg", &WashHudItem::bgImg)
      .Field("whatText", &WashHudItem::whatText)
      .Field("whyText", &WashHudItem::whyText)
      .Action("OnWashing", &WashHudItem::OnWashing);
}

// The count stops at the sink's ten: there the kitchen stops taking orders, though plates of meals already out still
// come back to it. "11/10" would read as a sink over its size, and the tap washes them all the same.
std::string WashHudItem::SinkCountText(int dirty) {
  return fmt::format("{0}/{1}", std::min(dirty, KitchenManager::kMaxDirtyDishes), KitchenManager::kMaxDirtyDishes);
}

void WashHudItem::Init(FloorType floor) {
  _floorType = floor;
  _isWashing = false;
  _explainsWash = false;
  RefreshCount();
}

void WashHudItem::RefreshCount() {
  KitchenManager& kitchen = KitchenManager::Instance();
  const bool wasFull = _isDirtyDishMax;
  _isDirtyDishMax = kitchen.IsDirtyDishMax(_floorType);
  washImg->SetActive(!_isDirtyDishMax);
  bgImg->SetActive(_isDirtyDishMax);
  // A washer at work comes by himself, and the player has nothing to learn yet.
  if (_isDirtyDishMax != wasFull) {
    ShowLesson(_isDirtyDishMax && GameData::Any()->GetInt(kPlatesTaught) == 0 &&
               StaffManager::Instance().GetWorkStaffList(StaffJobType::Washer).empty());
  }
  if (_isDirtyDishMax) return;
  const int dirty = kitchen.DirtyDishCount(_floorType);
  numText->SetText(SinkCountText(dirty));
  // With a dishwasher at work the low count is no alarm: she comes once the sink is full, and the words say so. With
  // the dishwasher's post open and nobody at it, the words say who would wash up.
  const StaffManager::Staffs washers = StaffManager::Instance().GetWorkStaffList(StaffJobType::Washer);
  const bool low = dirty >= kLowAt;
  const bool alarm = low && washers.empty();
  std::string words;
  if (!low) {
    words = engine::Texts::Get(kitchen.WashedWhileClosed(_floorType) ? kWashedClosedText : kToWashText);
  } else if (!washers.empty()) {
    words = engine::Format(engine::Texts::Get(kWasherComesText), washers[0]->Name(), KitchenManager::kMaxDirtyDishes);
  } else if (WasherPostIsOpen()) {
    words = engine::Texts::Get(kPostAWasherText);
  } else {
    // Nothing at the sink takes a tap yet: the words say when the sponge comes that does.
    words = engine::Format(engine::Texts::Get(kPlatesLowText), KitchenManager::kMaxDirtyDishes);
  }
  ShowWords(words, alarm);
}

void WashHudItem::ShowWords(const std::string& words, bool alarm) {
  if (alarm == _isLow && words == _words) return;
  _isLow = alarm;
  _words = words;
  // The count turns red and says why before the kitchen stops, not only once it has.
  if (!_countColor) _countColor = numText->GetColor();
  numText->SetColor(alarm ? kLowColor : *_countColor);
  if (!whatText) return;
  whatText->SetColor(alarm ? kLowColor : *_countColor);
  whatText->SetText(words);
}

engine::Ptr<const Korvel::FacilityConfig> WashHudItem::BetterSinkOnSale(FloorType floor) {
  const FacilityManager& facilities = FacilityManager::Instance();
  for (const auto& row : GameDataHelp::Instance().GetAllFacilityConfig()) {
    if (row->categoryType == static_cast<int>(FacilityArea::WashSink) &&
        FloorOf(static_cast<RestaurantRegion>(row->areaType)) == floor && facilities.IsOnSaleForGold(*row))
      return row;
  }
  return nullptr;
}

bool WashHudItem::WasherPostIsOpen() {
  for (const auto& post : GameDataHelp::Instance().GetAllWorkConfig()) {
    if (post->job == static_cast<int>(StaffJobType::Washer) && GameData::Instance().IsUnlockWorkId(post->id))
      return true;
  }
  return false;
}

// The finger and the longer line stay until the sponge is tapped, or the sink is washed by someone else.
void WashHudItem::ShowLesson(bool teaches) {
  PointFinger(teaches);
  if (const auto role = GetComponent<BubbleRole>()) role->saysAtOnce = teaches;
  if (!whyText) return;
  if (teaches) return whyText->SetTextId(kPlatesLessonText);
  ShowWhy();
}

void WashHudItem::ShowWhy() {
  // Out of plates again, the line names the better sink that the store has for sale, which washes up sooner.
  const auto sink = _isDirtyDishMax ? BetterSinkOnSale(_floorType) : nullptr;
  whyText->SetText(sink ? engine::Format(engine::Texts::Get(kOutBetterSinkText), engine::Texts::Get(sink->name))
                        : engine::Texts::Get(kPlatesOutText));
}

void WashHudItem::OnLanguageChange() {
  // The lesson's line is a text of the tables, which follows the language by itself.
  if (whyText && whyText->TextId() == 0 && !whyText->Text().empty()) ShowWhy();
}

void WashHudItem::OnEnable() { Korvel::LocalizationManager::Listen({this, &WashHudItem::OnLanguageChange}); }

void WashHudItem::OnDisable() { Korvel::LocalizationManager::Unlisten({this, &WashHudItem::OnLanguageChange}); }

void WashHudItem::OnWashing() {
  if (!_isDirtyDishMax || _isWashing) return;
  KitchenManager& kitchen = KitchenManager::Instance();
  _isWashing = true;
  // The first wash by a tap says what the tap did: the sink washes up by itself. How taps hurry it, the bar's words
  // alone say, so that one hint shows at a time.
  _explainsWash = GameData::Any()->GetInt(kPlatesTaught) == 0;
  GameData::Any()->SetInt(kPlatesTaught, 1);
  ShowLesson(false);
  _t = maxTime = kitchen.Washing(nullptr, _floorType);
  kitchen.GetWashSink(_floorType)->AddOrderSlider(_t, this, ProgressKind::Wash);
  bgImg->SetActive(false);
  washImg->SetActive(_explainsWash);
  if (!_explainsWash) return;
  numText->SetText(SinkCountText(kitchen.DirtyDishCount(_floorType)));
  ShowWords(engine::Texts::Get(kFirstWashText), /*alarm=*/false);
}

void WashHudItem::SayWhoWashes() {
  // A full sink has its sponge, and a wash under way its bar: the count answers only while the plates pile up.
  if (_isDirtyDishMax || _isWashing) return;
  const StaffManager::Staffs washers = StaffManager::Instance().GetWorkStaffList(StaffJobType::Washer);
  constexpr int kFull = KitchenManager::kMaxDirtyDishes;
  Toast::Show(washers.empty() ? engine::Format(engine::Texts::Get(kSpongeComesText), kFull)
                              : engine::Format(engine::Texts::Get(kWasherWashesText), washers[0]->Name(), kFull));
}

void WashHudItem::OnHide() {
  _isDirtyDishMax = false;
  ShowLesson(false);
  BaseHudItem::OnHide();
}

void WashHudItem::Update() {
  if (!_isWashing) return RefreshCount();
  _t -= engine::Time::DeltaTime();
  if (_t > 0) return;
  KitchenManager& kitchen = KitchenManager::Instance();
  kitchen.ClearWashing(/*stop=*/true, _floorType);
  if (const auto sink = kitchen.GetWashSink(_floorType)) sink->ShowWashHudItem();
  Init(_floorType);
}
