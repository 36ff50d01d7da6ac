#pragma once

#include "framework/ui/panels/UIBind.h"
#include "game/progress/items/RewardItemData.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine

// One lamp of the prize ring: the prize it pays, its weight in a draw, and the light that walks over it.
class FruitSlotsItem : public UIBind {
 public:
  static void Describe(engine::Type<FruitSlotsItem>& type);

  void UpdateData(const RewardItemData& itemData, int prob);
  // `inFull` for a spin: the light at its full strength and the lamp larger. Between spins the light walks dim, at the
  // lamps' own size, so that an idle wheel never looks as if it spun.
  void SetHighLight(bool isOn, bool inFull = true);
  // Greys a lamp that may not win again; without a grey look set, nothing changes.
  void SetGrey(bool isGrey);
  void RefreshUI();
  // A tap on a lamp says what its prize is, as a tap on an item does anywhere else.
  void OnTip();

  const RewardItemData& ItemData() const { return _itemData; }
  int Prob() const { return prob; }

 private:
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> numText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> qualityImage;
  engine::Ref<engine::Node> highlightTrans;
  bool imageGrey = false;  // whether a lamp that has been won is greyed
  float litScale = 1;      // the size of the lit lamp: larger, it stands out of the ring as the light runs
  float idleAlpha = 1;     // the strength of the light as it walks between spins

  RewardItemData _itemData;
  int prob = 0;
};
