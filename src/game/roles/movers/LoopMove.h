#pragma once

#include "engine/scene/Node.h"

// Scrolls its first child, a strip of two cells, down or to the right without end: a cell that has left the view jumps
// to the back of the other.
class LoopMove : public engine::Component {
 public:
  static void Describe(engine::Type<LoopMove>& type);

  // Lines the cells up from `startOffset`.
  void Arrange();
  void UpdatePosList();
  // The first after the last.
  engine::Ref<engine::Node> GetNext(engine::Ref<engine::Node> cell) const;
  void ChangeCur(engine::Ref<engine::Node> preItem);

 protected:
  void Start() override;

 private:
  void Update() override;

  float speed = 0.01f;
  bool _vertical = true;
  float startOffset = 0;
  engine::List<engine::Ref<engine::Node>> loopList;
  engine::List<engine::Vec3> posList;
  engine::Ref<engine::Node> _content;
  engine::Vec2 cellSize{10};
  engine::Vec2 size{0};
  engine::Ref<engine::Node> cur;  // the cell that leaves next
};
