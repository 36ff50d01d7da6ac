#pragma once

#include <optional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"
#include "ui/hud/bubbles/BubblePlacement.h"

class BaseHudItem;
class BubblePin;

// Lays out the bubbles over the world once a frame, after the camera has moved and the followers have put each over
// its thing. What a tap acts on is never covered: bubbles that meet step aside, talk and notes give way, and nothing
// stands under the widgets of the screen (`HudEdges`). A bubble that waits on a tap for something out of sight stands
// at the edge of the free part of the screen with an arrow, shows its line, and a tap on it glides the camera there.
// One that has waited on the player for a few seconds in plain sight shows its line too, so that a hold-up never goes
// without a word. A bubble that a mouse rests on, or that a press went down on, holds still under the pointer until it
// leaves or lets go, even over someone who walks about: a tap on it lands. As a window over the bubbles closes, such as
// a panel or a story's words, they keep the places that the player saw them in until the hand has rested a moment, and
// no bubble comes to stand where the hand is at work: a tap aimed at what the player saw lands there.
class BubbleLayout : public engine::Component {
 public:
  static void Describe(engine::Type<BubbleLayout>& type);

  // The bubbles placed in the last frame, each with whether it stands at the edge for something out of sight.
  struct Placed {
    engine::Ref<BaseHudItem> item;
    engine::Rect box;  // screen pixels, y up, where it shows
    bool pinned = false;
    bool hidden = false;
  };
  const std::vector<Placed>& LastPlaced() const { return placed_; }
  // A pin's tap has sent the camera to this thing; its pin catches no more taps while it stays at the edge.
  void OnGlide(const engine::Node& target);
  // Each floor lies in a place of its own, so that an arrow toward the other floor would point at nothing: the bubbles
  // of things on the floor out of view are left where their followers put them, off the screen.
  static bool IsOnFloorInView(const engine::Node& target);
  // What a bubble draws and takes taps on, in screen pixels with y up; nothing when it shows nothing.
  static std::optional<engine::Rect> BoundsOf(const engine::Node& node);
  // Where the people in the restaurant that a task bubble keeps off show on the screen: Rosa, the guests at their
  // tables and in the queue, and the staff at their work; and with them the thing that the task in hand asks the
  // player to see to, such as the spot of the table to buy.
  static std::vector<engine::Rect> PeopleInView();
  // That thing alone; nothing when the task has none, or it lies out of sight.
  static std::optional<engine::Rect> TaskTargetInView();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Shown {
    engine::Ref<engine::Node> node;
    engine::Vec2 shift{0};
    float alpha = 1;
    float waited = 0;         // seconds that it has shown
    engine::Vec2 aside{0};    // where the layout put it in the last frame, from where its follower put it
    bool stoodAside = false;  // and that it stood there, neither pinned nor hidden
    bool seen = false;
    std::optional<engine::Rect> restBox;  // its box when no finger presses it, from where the bubble stands
    std::optional<engine::Vec2> drawnAt;  // where the layout put it, in screen pixels
    bool pinned = false;                  // it stood with its arrow
    bool hidden = false;
    std::optional<engine::Vec2> dockedAt;  // the task bubble's lower left corner by the HUD, while it waits for a tap
  };

  void Place();
  // The bubble that the pointer holds, by the boxes of the last frame, which are what the player saw and aimed at; or
  // 0. A mouse on its way holds a bubble over a walker that it has come near, too.
  int HeldBubble();
  // Whether the bubbles keep the places that they had as a window over them closed, this frame's widgets of the HUD
  // (`edges`) against the last frame's telling when one of those went.
  bool Settles(const std::vector<engine::Rect>& edges, bool panelOpen);
  // In a run that lays the bubbles out only when something looks, notes in every frame since when each bubble has been
  // within the layout's reach, so that it waits and says why as it would with a layout in every frame.
  void NoteReach();
  // Forgets a bubble that has left the layout and gives it back whole, for its pool or a hidden layer.
  void LetGo(int id);
  BubblePin& Pin(int index);

  engine::Ref<engine::Node> pinTemplate;
  engine::List<engine::Ref<BubblePin>> pins_;
  engine::OrderedMap<int, Shown> shown_;
  engine::List<int> glided_;  // the things that the camera was sent to and that still stand at the edge
  std::vector<Placed> placed_;
  std::vector<int> items_;  // the ids of the bubbles laid out this frame, in the order of their boxes
  // When the bubbles were last laid out, for a run that lays them out only when something looks.
  double placedAt_ = 0;
  int64_t placedFrame_ = -1;
  engine::OrderedMap<int, double> inReachSince_;
  // The press in hand, for what it holds: when it went down and on which bubble.
  double pressedAt_ = -1;
  int pressedId_ = 0;
  bool heldNear_ = false;  // the bubble held this frame is held by a mouse that nears it, not one over it
  // What covered the bubbles in the last frame, and when a window over them last closed, in real time.
  std::vector<engine::Rect> lastEdges_;
  bool panelWasOpen_ = false;
  std::optional<double> closedAt_;
};
