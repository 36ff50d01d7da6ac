#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

class Label;
class TextInput;
struct InputEvent;

// Finds what is under the pointer, and turns input into the events of Pointer.h.
namespace EventSystem {

// True when the interface took the event, or the pointer is over it.
bool Handle(const InputEvent& event);

// The node of the topmost widget that stops a tap there.
Ref<Node> HitTest(Vec2 screen);
// The node whose click or press handler hears a tap that lands on `hit`: it or its nearest such parent.
Ref<Node> TapReceiver(const Ref<Node>& hit);
// What the last press landed on, also after it lifted.
Ref<Node> LastPressHit();
bool IsPointerOverUI();

// While it is off, widgets hear nothing, but still keep taps from the world.
void SetEnabled(bool enabled);
bool IsEnabled();

// The text input that the keyboard writes to.
Ref<TextInput> Focused();
void Focus(Ref<TextInput> input);

}  // namespace EventSystem

// What a player can see and touch, for play scripts and tests. Rectangles are on the screen, cut to what shows.
namespace UiQuery {

struct VisibleLabel {
  Ref<Label> label;
  Rect rect;
};

struct Tappable {
  Ref<Node> node;
  Rect rect;
  Vec2 point;     // where a tap reaches it
  Ref<Node> hit;  // what a tap there hits: the node, or a widget below it
};

List<VisibleLabel> Labels();
// The nodes with a click or press handler that a tap would reach now, from back to front.
List<Tappable> Tappables();
// A point at which a tap lands on the node, on something below it, or on the button that it is part of.
std::optional<Vec2> TapPoint(const Node& node);
// False when it is inactive, scaled or faded to nothing, clipped away or off the screen.
bool IsVisible(const Node& node);

}  // namespace UiQuery
}  // namespace engine
