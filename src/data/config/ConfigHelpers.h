#pragma once

#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Korvel {
struct GiftConfig;
}

// Shows an item on a widget. An id without an item row leaves the widget as it is.
namespace ConfigEx {

void SetItemName(engine::Label& label, int itemId);
void SetItemQuality(engine::Image& image, int itemId);
void SetItemIcon(engine::Image& image, int itemId);

}  // namespace ConfigEx

// The global settings that are read once, at start.
class GlobalCfg {
 public:
  static void LoadCfg();
  // The most VIP points that ads can earn in a day; 0 until loaded.
  static int dailyVipMax();
};

class GiftConfigHelp {
 public:
  // The first gift of that kind and stage. Null, with a warning, when there is none.
  static engine::Ptr<const Korvel::GiftConfig> GetGift(int type, int subType);
};
