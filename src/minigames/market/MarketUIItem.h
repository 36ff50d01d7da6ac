#pragma once

#include "engine/core/Ptr.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class ClipPlayer;
class Image;
class Node;
}  // namespace engine

class MarketItemData;

// The picture of one good, with the glow of a precious one. Its clips: "A_MarketItem" when the good moves up to the
// front, "A_MarketDargItem" when it lands from a drop (both end in OnMarketCheckMatch), "A_MarketTipsScale" for the
// hint.
class MarketUIItem : public engine::Component {
 public:
  static void Describe(engine::Type<MarketUIItem>& type);

  // Binds a good (or a blank, or nothing) and draws it.
  void SetupData(engine::Shared<MarketItemData> data);
  const engine::Shared<MarketItemData>& ItemData() const { return itemData; }
  // Draws the bound good: nothing without one, a bare cell for a blank, the good's picture otherwise, hidden while
  // the same good rides in the player's hand.
  void RefreshUI();
  // Shows a good's picture; an empty name shows nothing. A precious good plays its effect under the view.
  void ShowGood(const std::string& icon, const std::string& effect);
  bool IsGlowing() const;
  bool IconShown() const;

  void PlayAnim(std::string_view clip);
  void PlayIconAnim();
  void PlayTipsScaleAnim();
  void StopAnim();
  bool IsAnimPlaying() const;
  // The bound good leaves the board's list of ids, once.
  void RemoveItemId();

  // Events of the clips.
  void OnShowIcon();
  void OnMarketCheckMatch();

 private:
  engine::Ref<engine::ClipPlayer> Anim();
  void ShowEffect(const std::string& path);

  engine::Ref<engine::Image> iconImg;
  // A bulb on a good whose clear may bring inspiration today.
  engine::Ref<engine::Node> ideaBadge;
  engine::Ref<engine::Node> gameObjEff;  // the precious good's effect, made from `effectPath`
  std::string effectPath;
  engine::Ref<engine::ClipPlayer> anim;
  engine::Shared<MarketItemData> itemData;
  bool showEffect = true;  // the dimmed good behind the front one plays none
};
