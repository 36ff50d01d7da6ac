/*
 * Loads clips by name and poses nodes from them. Clip::Find reads a file once, checks it and keeps
 * it for the run; Clip::Apply then looks up the node of each track and hands it to
 * ClipTrack::Apply. From there Move, Resize and Paint read the node's present values, pass them
 * through a Blend and write them back. Since a blend starts from what the node shows now, a
 * partial weight is relative to the previous pose and not to a stored one.
 */
#include "engine/anim/Clip.h"

#include <map>

#include "engine/anim/WorldFigure.h"
#include "engine/core/Content.h"
#include "engine/core/PerRun.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Find hands out pointers into this map, which stay valid as further clips are added because map
// entries do not move.
struct LoadedClips {
  std::map<std::string, Clip, std::less<>> byName;
};

bool HasKeys(const Curve& curve) { return !curve.Keys().empty(); }

// Moves values toward what their curves say at one moment.
struct Blend {
  float share;
  float weight;

  // From 0 toward a curve value of 10, a weight of 0.5 gives 5. A curve without keys returns the
  // value it was given, which is how untouched channels survive being written back.
  float operator()(const Curve& curve, float value) const {
    if (!HasKeys(curve)) return value;
    return weight < 1 ? Lerp(value, curve.Evaluate(share), weight) : curve.Evaluate(share);
  }
};

// Needs at least one key. The search begins at the second key, so stepping back one lands on a
// real key even before the first key's time. With "0:1 0.5:0" a share of 0.4 is on and 0.5 is
// already off.
bool IsOn(const Curve& curve, float share) {
  const auto& keys = curve.Keys();
  return (std::ranges::upper_bound(keys.begin() + 1, keys.end(), share, {}, &Curve::Key::time) - 1)->value != 0;
}

void Move(const ClipTrack& track, Node& node, const Blend& blend) {
  RectTransform* rect = node.RectOrNull();
  const Vec2 from = rect ? rect->AnchoredPosition() : Vec2(node.LocalPosition());
  const Vec2 to{blend(track.x, from.x), blend(track.y, from.y)};
  rect ? rect->SetAnchoredPosition(to) : node.SetLocalPosition(to);
}

// An axis with its own curve ignores the common one. With only scaleX keyed, y falls back to the
// empty `scale` and keeps its size.
void Resize(const ClipTrack& track, Node& node, const Blend& blend) {
  const Vec3 from = node.LocalScale();
  node.SetLocalScale({blend(HasKeys(track.scaleX) ? track.scaleX : track.scale, from.x),
                      blend(HasKeys(track.scaleY) ? track.scaleY : track.scale, from.y), from.z});
}

void Paint(const ClipTrack& track, Node& node, const Blend& blend) {
  const auto painted = [&](Color from) {
    return Color{blend(track.color.red, from.r), blend(track.color.green, from.g), blend(track.color.blue, from.b),
                 blend(track.alpha, from.a)};
  };
  if (const auto sprite = node.GetComponent<SpriteRenderer>()) sprite->color = painted(sprite->color);
  if (const auto figure = node.GetComponent<WorldFigure>()) figure->color = painted(figure->color);
  const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>();
  if (group) group->alpha = blend(track.alpha, group->alpha);
  if (const auto graphic = node.GetComponent<Graphic>()) {
    const Color color = painted(graphic->GetColor());
    // With a group the fade is already in the group's alpha, so the graphic keeps its own;
    // otherwise it would be applied twice.
    graphic->SetColor(group ? color.WithAlpha(graphic->Alpha()) : color);
  }
}

}  // namespace

// All three channels get a key at each time, so a check of red's keys speaks for the whole colour.
// The keys carry no slopes, so each segment starts and ends flat: a quarter of the way from 0 to 1
// the channel is at 0.15625. The alpha of a written colour is dropped.
ColorCurve TextCodec<ColorCurve>::Parse(std::string_view text) {
  std::vector<Curve::Key> red, green, blue;
  for (const auto& [time, value] : SplitKeys(text)) {
    const auto color = FromText<Color>(value);
    red.push_back({time, color.r});
    green.push_back({time, color.g});
    blue.push_back({time, color.b});
  }
  return {Curve(red), Curve(green), Curve(blue)};
}

std::string TextCodec<ColorCurve>::Print(const ColorCurve& curve) {
  std::string text;
  for (const Curve::Key& key : curve.red.Keys()) {
    const Color color{key.value, curve.green.Evaluate(key.time), curve.blue.Evaluate(key.time)};
    text += (text.empty() ? "" : " ") + ToText(key.time) + ":" + ToText(color);
  }
  return text;
}

void ClipTrack::Describe(Type<ClipTrack>& type) {
  type.Field("node", &ClipTrack::node)
      .Field("x", &ClipTrack::x)
      .Field("y", &ClipTrack::y)
      .Field("turn", &ClipTrack::turn)
      .Field("scale", &ClipTrack::scale)
      .Field("scaleX", &ClipTrack::scaleX)
      .Field("scaleY", &ClipTrack::scaleY)
      .Field("alpha", &ClipTrack::alpha)
      .Field("color", &ClipTrack::color)
      .Field("active", &ClipTrack::active);
}

Ref<Node> ClipTrack::FindNode(Node& root) const {
  if (node.empty()) return root;
  // A path wins over a node of the same name deeper down.
  const Ref<Node> atPath = root.Find(node);
  return atPath ? atPath : root.FindDeep(node);
}

void ClipTrack::Apply(Node& target, float share, float weight) const {
  const Blend blend{share, weight};
  if (HasKeys(x) || HasKeys(y)) Move(*this, target, blend);
  if (HasKeys(turn)) target.SetLocalRotation(blend(turn, target.LocalRotation()));
  if (HasKeys(scale) || HasKeys(scaleX) || HasKeys(scaleY)) Resize(*this, target, blend);
  if (HasKeys(alpha) || HasKeys(color.red)) Paint(*this, target, blend);
  // On and off cannot be blended, so this takes effect in full whatever the weight.
  if (HasKeys(active)) target.SetActive(IsOn(active, share));
}

void Clip::Describe(Type<Clip>& type) {
  type.Required("length", &Clip::length)
      .Field("wrap", &Clip::wrap)
      .Field("track", &Clip::tracks)
      .Field("event", &Clip::events);
}

const Clip* Clip::Find(std::string_view name) {
  auto& clips = PerRun<LoadedClips>().byName;
  if (const auto known = clips.find(name); known != clips.end()) return &known->second;
  const auto file = Content::Find("clips", name);
  if (!file) return nullptr;

  auto clip = Templates::ReadRecord<Clip>(*file);
  // Written as a negation so that NaN is refused too. Players divide by the length.
  if (!(clip.length > 0)) throw Error(file->string() + ": a clip needs a length above 0");
  if (clip.events.Any([](const AnimationEvent& event) { return event.at != Clamp01(event.at); })) {
    throw Error(file->string() + ": events are timed in shares of the length, from 0 to 1");
  }
  // Events at the same moment keep their order in the file.
  std::ranges::stable_sort(clip.events, {}, &AnimationEvent::at);
  clip.name = name;
  // Stored only after the checks have passed, so a malformed clip throws again on the next call.
  return &(clips[std::string(name)] = std::move(clip));
}

void Clip::Apply(Node& root, float share, float weight) const {
  // Tested again before each track, because switching a node on or off can run code that destroys
  // the root.
  const Ref<Node> alive = root;
  for (const ClipTrack& track : tracks) {
    if (const Ref<Node> target = alive ? track.FindNode(root) : nullptr) track.Apply(*target, share, weight);
  }
}

}  // namespace engine
