#pragma once

#include <vector>

#include "engine/scene/Node.h"

class FacilityInstance;

// Shows its children for as long as a slot is empty: the dust sheets of a locked region, or the spare chairs that stand
// where a table is still to be bought.
class Placeholder : public engine::Component {
 public:
  static void Describe(engine::Type<Placeholder>& type);
  // Those that stand in for the slot now, showing.
  static std::vector<engine::Ref<Placeholder>> ShownFor(const FacilityInstance& slot);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  engine::Ref<FacilityInstance> until;
  engine::Ref<FacilityInstance> after;  // when set, nothing shows before this slot is filled
};
