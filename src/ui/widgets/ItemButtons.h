#pragma once

#include "framework/ui/display/CountingTexts.h"

enum class ItemTextShowType { OwnedCount = 1, OwnedAndRequired };

// An item's icon with what the player has of it, and perhaps what is needed.
class ItemButton : public engine::Component {
 public:
  static void Describe(engine::Type<ItemButton>& type);

  // `arr` is the item's id, then the amount that is needed.
  void OnUpdate(const engine::List<int>& arr, ItemTextShowType type);

 private:
  engine::Ref<engine::Label> numText;
  engine::Ref<engine::Image> icon;
};

// An item's icon with an amount that keeps itself up to date.
class ItemInfoUI : public UIBind {
 public:
  static void Describe(engine::Type<ItemInfoUI>& type);

  void SetItemId(int id);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemNumChange(int id);

  engine::Ref<engine::Label> _txtCount;
  engine::Ref<engine::Image> _imgIcon;
  int itemId = 0;
};

// Rolls a number to the owned amount of an item whenever its event is sent.
class PropCountListener : public AnyCountListener {
 public:
  static void Describe(engine::Type<PropCountListener>& type);

  void Refresh() override;

 private:
  void Listen() override;
  void OnAmountChanged();

  int propId = 0;
};

// Offers a reward for a video, beside a price in diamonds.
class SpecialRewardBtn : public engine::Component {
 public:
  static void Describe(engine::Type<SpecialRewardBtn>& type);

  void Initialized();
  void OnAd();

  engine::Event<> callback;  // once the video has been watched

 protected:
  void Awake() override { Initialized(); }

 private:
  bool checkDiamond = false;
  bool alwaysShow = true;
  engine::Ref<engine::Button> diamondBtn;
  engine::Ref<engine::Label> diamondText;
  int diamondCost = 0;
  engine::Ref<engine::Button> adBtn;
  std::string adPos;
};
