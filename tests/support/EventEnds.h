#pragma once

#include "engine/scene/Node.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"

// Counts the ends that the board's events report (`MsgType::MonopolyEventEnd`), and how many of them were completed.
// It listens on a node of its own rather than on the event's panel: the panel is shown again for the next game, and
// a listener added on it each time would count every end once more.
class EventEnds {
 public:
  EventEnds() {
    game::event().Add(ear_, MsgType::MonopolyEventEnd, [this](bool done) {
      ++ended;
      completed += done ? 1 : 0;
    });
  }
  ~EventEnds() { game::event().RemoveAll(ear_); }
  EventEnds(const EventEnds&) = delete;
  EventEnds& operator=(const EventEnds&) = delete;

  void Reset() { ended = completed = 0; }

  int ended = 0;
  int completed = 0;

 private:
  engine::Ref<engine::Node> ear_ = engine::Node::Create("event ends");
};
