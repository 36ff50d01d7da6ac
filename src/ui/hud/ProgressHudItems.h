#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/restaurant/RestaurantEnums.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "ui/hud/BaseHudItem.h"

class CookData;
namespace Korvel {
struct FacilityConfig;
}

// A bar that fills while some timed work runs, and then goes. It only shows the work; its owner times it.
class SliderHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<SliderHudItem>& type);

  // Shows a bar over `target` that fills in `seconds`; taps on it hurry `work`.
  static engine::Ref<SliderHudItem> ShowOver(engine::Node& target, float seconds, engine::Ref<IHudAddProgress> work,
                                             ProgressKind kind);

  void Init(float max);
  void AddProgress(float progress) override;
  void OnRestShow() override;

  // "-3 s": what one tap took off the work.
  static std::string TapGainText(float seconds);
  // The taps that would finish what is left of the work, each taking `share` of the whole; 0 without a share.
  static int TapsLeft(float left, float whole, float share);

 private:
  void Update() override;
  void SayTapsLeft();

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Node> hint;       // says that a tap hurries the wash, and how many taps finish it
  engine::Ref<engine::Label> hintText;  // its words
  engine::Ref<engine::Node> suds;       // thrown off the wash's bar by a tap
  engine::Ref<engine::Label> gain;      // among the suds, what the tap took off
  float _cur = 0;
  float _max = 0;
  int _initTime = 0;
  float tapShare_ = 0;  // of the whole work that a tap takes off
  int tapsSaid_ = -1;   // as the hint last said
};

// The dish at one place of a kitchen station, and how far it has come. Taps hurry the dish itself.
class DishProgressHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<DishProgressHudItem>& type);

  // Hides the item for null.
  void RefreshUI(engine::Shared<CookData> dish);
  void AddProgress(float progress) override;

 protected:
  virtual bool IsAtStove() const = 0;

 private:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Slider> slider;
  std::string currentIconPath;
  engine::Shared<CookData> cookData;
};

class PrepareHudItem : public DishProgressHudItem {
 protected:
  bool IsAtStove() const override { return false; }
};

class CookingHudItem : public DishProgressHudItem {
 protected:
  bool IsAtStove() const override { return true; }
};

// Over a sink: counts the floor's dirty dishes and, once the sink is full, washes them at a tap. The count warns as
// the clean plates run low, and names what helps; the first time they run out, a finger points at the sponge and its
// line says to tap it, until the player has washed up once, and that first wash says that it runs to its end by itself.
// A tap on the filling sink says in full what comes at ten, and who washes up then.
class WashHudItem : public BaseHudItem, public IHudAddProgress {
 public:
  static void Describe(engine::Type<WashHudItem>& type);

  // From this many dirty dishes the count says that the clean plates run low.
  static constexpr int kLowAt = KitchenManager::kMaxDirtyDishes - 3;
  // "7/10": the dirty dishes out of the sink's ten, never past them.
  static std::string SinkCountText(int dirty);

  void Init(FloorType floor);
  void OnWashing();
  // A tap on the sink before it is full: it says who washes up, and when. The count itself takes no tap: a bubble with
  // nothing to tap stays a note beside the work, and never comes to the screen's edge or says why as a call does.
  void SayWhoWashes();
  void AddProgress(float progress) override { _t -= maxTime * progress; }
  void OnHide() override;

 private:
  void Update() override;
  void RefreshCount();
  void ShowWords(const std::string& words, bool alarm);
  // A better sink for the floor that the store sells now, or null.
  static engine::Ptr<const Korvel::FacilityConfig> BetterSinkOnSale(FloorType floor);
  void ShowLesson(bool teaches);
  // The full sink's line when it does not teach: what ran out, and the better sink on sale.
  void ShowWhy();
  // A change of language says the full sink's line anew in the new one.
  void OnLanguageChange();
  void OnEnable() override;
  void OnDisable() override;
  static bool WasherPostIsOpen();

  engine::Ref<engine::Label> numText;
  engine::Ref<engine::Node> washImg;         // the count
  engine::Ref<engine::Node> bgImg;           // the bubble of a full sink
  engine::Ref<engine::Label> whatText;       // the words after the count
  engine::Ref<engine::Label> whyText;        // the line of the full sink's bubble
  bool _isLow = false;                       // the count is red
  std::string _words;                        // after the count, as last shown
  std::optional<engine::Color> _countColor;  // the count's own colour, for when the plates are no longer low
  bool _isDirtyDishMax = false;
  bool _isWashing = false;
  bool _explainsWash = false;  // the count stays up through the wash and says what the tap did
  float _t = 0;
  float maxTime = 0;
  FloorType _floorType = FloorType::None;
};
