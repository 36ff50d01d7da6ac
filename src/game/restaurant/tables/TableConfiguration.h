#pragma once

#include "engine/scene/Node.h"

class Destination;
class Seat;

// On the root of a table's model: where its guests sit, its staff stand and its dishes go.
class TableConfiguration : public engine::Component {
 public:
  static void Describe(engine::Type<TableConfiguration>& type);

  engine::Ref<Destination> cashPoint;
  engine::Ref<Destination> orderPoint;
  engine::Ref<Destination> cleanPoint;
  engine::Ref<Destination> serveFood;
  engine::List<engine::Ref<Seat>> seats;
  engine::List<engine::Ref<engine::Node>> bowlNodes;  // one for each seat, or fewer
  engine::List<engine::Ref<engine::Node>> foodNodes;
};
