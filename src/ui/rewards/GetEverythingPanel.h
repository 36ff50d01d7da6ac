#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/pools/UObjectPool.h"
#include "framework/ui/panels/BaseUI.h"
#include "game/progress/items/RewardItemData.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

// One line of the reward pop-up.
class GetEverythingItem : public engine::Component {
 public:
  using ItemData = RewardItemData;

  static void Describe(engine::Type<GetEverythingItem>& type);

  void UpdateData(const ItemData& data);
  void OnOpenItemDetailPanel();

 private:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> qualityImage;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> numText;
  ItemData _data;
};

// The reward pop-up: lists what the player has just been given, line after line. It grants nothing.
class GetEverythingPanel : public Korvel::BaseUI {
 public:
  using Rewards = engine::List<RewardItemData>;

  static void Describe(engine::Type<GetEverythingPanel>& type);

  // `callback` runs when the pop-up closes. While it is showing, a further call shows nothing. One that is not
  // `exclusive` leaves the panels of lower layers in sight, as the home screen's counters.
  static void ShowPanel(Rewards rewards, engine::Callback callback, int layer, bool exclusive = true);
  static void ShowPanel(const RewardItemData& reward, engine::Callback callback, int layer);

  void OnShow(const std::any& arg) override;
  void OnFocus() override;
  void OnLostFocus() override;
  void OnShowAllItem() { _isShowAll = true; }
  // Names what the card holds in its banner, in place of the plain "Rewards", until it next shows.
  void SetTitle(int textId);
  void OnHidePanel();

 protected:
  void Awake() override;

 private:
  engine::Routine AllowClosingLater();
  engine::Routine ShowLines();
  void AddLine(int index);
  void SetContentHeight(int height);
  // Fits the frame to the rows of lines that the rewards take, up to the full height.
  void FitFrame(int count);

  engine::Ref<GetEverythingItem> template_;
  float showDelay = 0;
  float showInterval = 0;
  float btnShowDelay = 0;
  float closePanelDelay = 2;
  engine::Ref<engine::Button> getBtn;
  engine::Ref<engine::Label> titleText;  // the banner
  int plainTitle = 0;                    // the banner's text as the template has it
  int itemHeight = 335;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> frame;  // around the lines and the button
  float frameBorder = 0;                     // the frame's height less the lines' view

  std::optional<Rewards> _itemDatas;  // none when shown without a list
  engine::Callback _callback;
  engine::List<engine::Ref<GetEverythingItem>> items;
  Korvel::UObjectPool<GetEverythingItem> itemPool;
  bool _isShowAll = false;
  bool _isClosePanel = false;
  bool _wasCovered = false;                // another panel has stood over it since it showed
  std::optional<float> frameWidth;         // as the template lays it out, for three lines a row
  std::optional<engine::Vec2> framePlace;  // where the template puts the frame
  std::optional<float> frameHeight;        // as the template lays it out: the tallest card, whose foot all keep
};
