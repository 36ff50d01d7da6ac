#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/core/TextCodec.h"
#include "engine/scene/Node.h"
#include "ui/hud/bubbles/BubblePlacement.h"

ENGINE_ENUM_NAMES(BubbleKind, Act, Guide, Work, Talk, Note)

// Says on a bubble's template what the bubble is for, and the line it shows while it stands at the edge of the screen
// for something out of sight. A bubble without one is a note.
class BubbleRole : public engine::Component {
 public:
  static void Describe(engine::Type<BubbleRole>& type);

  // Shows or hides the caption. It stands under the bubble, where a finger that points at the bubble would cover it;
  // under a finger it stands lower, below the hand.
  void ShowCaption(bool shows, bool underFinger);
  // Slides a shown caption sideways into the screen (in screen pixels), as under a bubble that stands at its edge: the
  // line is wider than the bubble. It keeps off the side columns of the HUD (`widgets`) the same way, where there is
  // room beside them.
  void KeepCaptionWithin(const engine::Rect& screen, std::span<const engine::Rect> widgets = {});
  // Shows or fades out the tail, which keeps its room, so that the bubble's size stays the same either way.
  void ShowTail(bool shows);

  BubbleKind kind = BubbleKind::Note;
  engine::Ref<engine::Node> caption;  // optional; shown only while the bubble is pinned
  // A tap on it does its work also while it stands at the edge for a thing out of sight, where the tap on another
  // bubble that acts takes the camera there first: the work needs no look at the thing, as a broom's does not.
  bool actsFromTheEdge = false;
  // A tap on it while it stands at the edge for a thing out of sight does its work as well as taking the camera there,
  // where the work then shows: the sink's wash, which needs no choice at the sink and whose bar the player may hurry
  // once it is in sight. The tap that the player meant for the sponge washes up.
  bool actsAsItGlides = false;
  // Says its line from its first moment in sight, not only once it has waited: set while the bubble teaches its work
  // for the first time.
  bool saysAtOnce = false;
  // It has one place by its thing and never steps aside, as the sink's plate count and its call to wash up: the
  // player finds it where it always is (`BubbleBox::fixed`).
  bool keepsPlace = false;
  // Optional: the tail that points down at its thing. It fades out while the bubble stands off with the arrow that
  // points the way, where it would point at whatever stands under the bubble.
  engine::Ref<engine::Node> tail;

 private:
  std::optional<engine::Vec3> captionRest_;  // where its template put the caption
};

// Marks the widgets of a screen that lie over the world, such as the home screen's top bar, side buttons and shelf, or
// a story's box and the portraits of its speakers. Bubbles keep out of them.
class HudEdges : public engine::Component {
 public:
  static void Describe(engine::Type<HudEdges>& type);

  // Between a tag that floats over the world and a bubble, or another tag: closer than this, two read as one strip.
  static constexpr float kPillBerth = 32;

  // The rectangles of the marked widgets that show, in screen pixels, of every screen that has marks. A tag that floats
  // over the world counts with its berth around it.
  static std::vector<engine::Rect> ShownEdges();
  // The tags that float over the world and show, each as it is drawn, and the other widgets as they are drawn.
  struct Shown {
    engine::Ref<engine::Node> node;
    engine::Rect rect;
  };
  static std::vector<Shown> ShownPills();
  static std::vector<Shown> ShownWidgets();

  engine::List<engine::Ref<engine::Node>> edges;
  // Rows whose shown children each count as a widget of their own, such as the speakers' portraits that a story puts
  // in a row across the screen: the row's own rectangle would take in the room between them.
  engine::List<engine::Ref<engine::Node>> rows;
  // Tags that float over the world on their own, such as the income under the top bar and what holds it up: nothing
  // stands against them, so that no bubble of the restaurant reads as one of them.
  engine::List<engine::Ref<engine::Node>> pills;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
