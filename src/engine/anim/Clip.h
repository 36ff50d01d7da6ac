#pragma once

#include "engine/anim/Curve.h"
#include "engine/anim/Playhead.h"
#include "engine/core/Type.h"

namespace engine {

class Node;

// Colours over time, keyed as a curve is: "#FFFFFF #FF0000".
struct ColorCurve {
  Curve red, green, blue;
};
ENGINE_DECLARE_TEXT_CODEC(ColorCurve);

// What a clip does to one node. A property without keys is left alone.
struct ClipTrack {
  static void Describe(Type<ClipTrack>& type);

  Ref<Node> FindNode(Node& root) const;
  // Moves the node the given part of the way from how it is to how the track wants it.
  void Apply(Node& target, float share, float weight) const;

  std::string node;  // a path below the player, or the name of any node there; empty for the player's own
  Curve x, y;        // the anchored position of a rectangle, else the local position
  Curve turn;
  Curve scale, scaleX, scaleY;
  Curve alpha;  // of the node's canvas group, else of its graphic or sprite
  ColorCurve color;
  Curve active;  // 1 or 0, held until the next key
};

// An animation of a node and those below it: a file in content/clips. Keys and events are timed in shares of its
// length.
//
//   <Clip length="0.4">
//     <track node="icon" scale="1 1.3 0" alpha="0.5:1 1:0"/>
//     <event at="1" call="OnVanished"/>
//   </Clip>
struct Clip {
  static void Describe(Type<Clip>& type);

  // Null for an unknown name; it lives as long as the run. Throws, naming the file, when that is malformed.
  static const Clip* Find(std::string_view name);

  // Poses `root` and the nodes below it. Tracks whose node is not there are skipped.
  void Apply(Node& root, float share, float weight = 1) const;

  std::string name;
  float length = 1;
  WrapMode wrap = WrapMode::Once;
  List<ClipTrack> tracks;
  List<AnimationEvent> events;
};

}  // namespace engine
