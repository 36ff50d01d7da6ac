#pragma once

#include "engine/scene/Component.h"

class Table;

// Placed on the judges' table: keeps the stage challenge's badge over the table whenever the table is free and the
// challenges are open, a sign of what opens them while they are shut, and neither once the last checkpoint is won.
class CheckpointBadge : public engine::Component {
 public:
  static void Describe(engine::Type<CheckpointBadge>& type);

 protected:
  void Update() override;

 private:
  engine::Ref<Table> table;
  float wait = 0;
};
