#pragma once

#include <string>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

// Sits on the home screen's income pill. The pill shows the average of the minutes in which bills were paid, which
// stands still while nothing is paid; so when guests have waited on the player for a while, or the kitchen has run
// out of clean plates, the pill greys and a tag under it says what holds the gold up. A tap on the tag takes the
// camera there.
class IncomeWatch : public engine::Component {
 public:
  static void Describe(engine::Type<IncomeWatch>& type);

  void OnTapTag();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // What holds the gold up, and where; nothing while the gold comes in.
  struct HoldUp {
    bool isKitchen = false;  // out of clean plates, else bills waiting
    int count = 0;
    engine::Ref<engine::Node> place;
  };
  static HoldUp FindHoldUp();
  // The tag's words for a hold-up that has lasted: the cashier at work is looked up only then.
  static std::string WordsFor(const HoldUp& holdUp);

  engine::Ref<engine::Node> pill;
  engine::Ref<engine::Node> tag;
  engine::Ref<engine::Label> tagText;
  float stalled_ = 0;
  int billsSeen_ = -1;
  engine::Ref<engine::Node> place_;
  std::pair<bool, int> said_{};  // what the tag's words were last said for
};
