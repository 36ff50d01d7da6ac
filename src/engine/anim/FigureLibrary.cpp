/*
 * Reads the rig, the animations and the looks from XML and composes portrait sprites out of them.
 * The constructor fixes the order: the rig comes first, because animations find their bones in it
 * by name, and `rest` gets a track for each bone before animations are copied from it. Inside a
 * file each element is handled as it is met, so it can refer only to names above it. Figures and
 * looks keep pointers to the animations, looks and stages found here, so the maps' entries must
 * stay in place.
 */
#include "engine/anim/FigureLibrary.h"

#include <pugixml.hpp>

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

using Element = pugi::xml_node;

std::string Text(Element element, const char* attribute) { return element.attribute(attribute).value(); }

template <class T>
T Value(Element element, const char* attribute, T fallback = {}) {
  return element.attribute(attribute) ? FromText<T>(Text(element, attribute)) : fallback;
}

template <class Map>
auto& Named(Map& map, const std::string& name) {
  const auto found = map.find(name);
  if (found == map.end()) throw Error(fmt::format("nothing above is named '{}'", name));
  return found->second;
}

bool Is(Element element, std::string_view kind) { return element.name() == kind; }

[[noreturn]] void ThrowUnknown(Element element) { throw Error(fmt::format("unknown element <{}>", element.name())); }

// Hands each element under the root of a file to `read`, and adds the file and that element's line to what it throws.
template <class Read>
void ReadFile(std::string_view name, Read read) {
  const auto file = Content::Find("figures", name);
  // A file that is not found is passed over, which leaves its part of the library empty.
  if (!file) return;
  const std::string text = Content::Read(*file);
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  std::ptrdiff_t offset = parsed.offset;
  try {
    if (!parsed) throw Error(parsed.description());
    for (const Element element : document.document_element()) {
      offset = element.offset_debug();
      read(element);
    }
  } catch (const std::exception& error) {
    const auto line = 1 + std::ranges::count(text.substr(0, offset), '\n');
    throw Error(fmt::format("{}:{}: {}", file->string(), line, error.what()));
  }
}

View ViewNamed(std::string_view name) {
  if (name != "front" && name != "back") throw Error(fmt::format("unknown view '{}'", name));
  return name == "front" ? View::Front : View::Back;
}

// --- rig.xml ---

using SlotGroups = std::map<std::string, std::vector<Rig::Slot>>;

Rig::Slot ReadSlot(Element element, const Rig& rig) {
  Rig::Slot slot{rig.BoneIndex(Text(element, "bone")), Text(element, "art"), Value<bool>(element, "optional")};
  // A condition such as "hat=none" becomes the pair of "hat" and "none"; one that matches the
  // traits keeps the slot empty.
  for (const std::string_view condition : SplitWords(element.attribute("unless").value())) {
    const size_t equals = condition.find('=');
    slot.unless.emplace_back(condition.substr(0, equals), condition.substr(equals + 1));
  }
  return slot;
}

std::vector<Rig::Slot> ReadSlots(Element parent, const Rig& rig, const SlotGroups& groups) {
  std::vector<Rig::Slot> slots;
  for (const Element element : parent) {
    if (Is(element, "Slot")) {
      slots.push_back(ReadSlot(element, rig));
    } else if (Is(element, "Use")) {
      std::ranges::copy(Named(groups, Text(element, "group")), std::back_inserter(slots));
    } else {
      ThrowUnknown(element);
    }
  }
  return slots;
}

Rig ReadRig() {
  Rig rig;
  SlotGroups groups;
  ReadFile("rig", [&](Element element) {
    const std::string name = Text(element, "name");
    const Vec2 at{Value<float>(element, "x"), Value<float>(element, "y")};
    if (Is(element, "Bounds")) {
      rig.bounds = Value<Rect>(element, "rect");
    } else if (Is(element, "Bone")) {
      // The parent is searched for among the bones read so far, so it must stand above its
      // children and has the lower index.
      const int parent = element.attribute("parent") ? rig.BoneIndex(Text(element, "parent")) : Rig::kNoParent;
      rig.bones.push_back({name, parent, at, Value<bool>(element, "upright")});
    } else if (Is(element, "Group")) {
      groups[name] = ReadSlots(element, rig, groups);
    } else if (Is(element, "View")) {
      rig.slots[static_cast<int>(ViewNamed(name))] = ReadSlots(element, rig, groups);
    } else if (Is(element, "Portrait")) {
      rig.portraits.push_back({Text(element, "prefix"), Text(element, "animation"),
                               rig.BoneIndex(Text(element, "bone")),
                               Rect::FromCenter(at, Value<Vec2>(element, "size"))});
    } else {
      ThrowUnknown(element);
    }
  });
  return rig;
}

// --- animations.xml ---

void AddStage(Element show, std::vector<FigureAnimation::Stage>& stages) {
  const float at = Value<float>(show, "at");
  // `stages` must not be empty here; ReadAnimation puts in a first stage before it reads the first
  // Show element.
  if (at < stages.back().at) throw Error("<Show> elements must be in the order of time");
  // A later time opens a stage that starts with the traits of the one before, so changes add up;
  // an equal time changes the last stage itself. With Show elements at 0, 0.5 and 0.5 there are
  // two stages.
  if (at > stages.back().at) stages.push_back({at, stages.back().traits});
  Traits& traits = stages.back().traits;
  for (const pugi::xml_attribute attribute : show.attributes()) {
    const std::string trait = attribute.name();
    traits[trait] = attribute.value();
    // A stage's traits win over the look's, so hat="{hat}" removes the stage's own value and lets
    // the look's show again. The time is no trait.
    if (trait == "at" || traits[trait] == "{" + trait + "}") traits.erase(trait);
  }
}

// `animation` arrives as a copy of `rest` or of the one named by "like", and what the element
// leaves out keeps the copied value.
void ReadAnimation(Element source, const Rig& rig, FigureAnimation& animation) {
  animation.name = Text(source, "name");
  animation.length = Value(source, "length", animation.length);
  // Playback divides by the length; put this way round, the test rejects NaN too.
  if (!(animation.length > 0)) throw Error("an animation needs a length above 0");
  if (source.attribute("view")) {
    const std::string view = Text(source, "view");
    // An empty view drops an inherited one, so that the figure's turnedAway decides again.
    animation.view = view.empty() ? std::nullopt : std::optional(ViewNamed(view));
  }
  if (source.child("Show")) animation.stages.assign(1, {});
  for (const Element element : source) {
    if (Is(element, "Bone")) {
      const auto curve = [&](const char* attribute) { return Value<Curve>(element, attribute); };
      // Replaces the bone's whole inherited track, including curves that are not given here.
      animation.tracks[rig.BoneIndex(Text(element, "name"))] = {curve("x"), curve("y"), curve("turn"), curve("scaleX"),
                                                                curve("scaleY")};
    } else if (Is(element, "Show")) {
      AddStage(element, animation.stages);
    } else if (Is(element, "Event")) {
      animation.events.push_back({Value<float>(element, "at"), Text(element, "name")});
    } else {
      ThrowUnknown(element);
    }
  }
  // Playhead::Advance needs the events in order of time; those at the same moment keep the order
  // in which they were added, inherited ones first.
  std::ranges::stable_sort(animation.events, {}, &AnimationEvent::at);
}

// --- looks.xml ---

std::map<std::string, Look, std::less<>> ReadLooks() {
  std::map<std::string, Look, std::less<>> looks;
  std::map<std::string, Traits> styles;
  Traits colors;
  ReadFile("looks", [&](Element element) {
    Traits traits = element.attribute("like") ? Named(styles, Text(element, "like")) : Traits{};
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const auto color = colors.find(attribute.value());
      traits[attribute.name()] = color == colors.end() ? attribute.value() : color->second;
    }
    // merge skips keys that are there already, so the first definition of a colour stands.
    if (Is(element, "Colors")) return colors.merge(traits);
    if (!Is(element, "Look") && !Is(element, "Style")) ThrowUnknown(element);
    // Looks are stored here as well, so that a later element can be like one of them.
    styles[Text(element, "name")] = traits;
    if (Is(element, "Look")) looks.insert_or_assign(Text(element, "name"), Look(std::move(traits)));
  });
  return looks;
}

Rect SquareAround(const std::vector<SpriteInfo::Layer>& layers) {
  std::optional<Rect> box;
  for (const auto& [sprite, placement] : layers) {
    const Rect placed = placement.Bounds(sprite.bounds);
    box = box.value_or(placed).Union(placed);
  }
  if (!box) throw Error("a portrait shows no art");
  return Rect::FromCenter(box->Center(), Vec2(std::max(box->Width(), box->Height())));
}

}  // namespace

FigureLibrary& FigureLibrary::Instance() { return PerRun<FigureLibrary>(); }

FigureLibrary::FigureLibrary() : rig(ReadRig()), looks(ReadLooks()) {
  rest.tracks.resize(rig.bones.size());
  ReadFile("animations", [&](Element element) {
    if (!Is(element, "Animation")) ThrowUnknown(element);
    FigureAnimation animation = element.attribute("like") ? Named(animations, Text(element, "like")) : rest;
    ReadAnimation(element, rig, animation);
    animations[Text(element, "name")] = std::move(animation);
  });
}

const Look* FigureLibrary::FindLook(std::string_view name) const {
  const auto found = looks.find(name);
  return found == looks.end() ? nullptr : &found->second;
}

const FigureAnimation* FigureLibrary::FindAnimation(std::string_view name) const {
  const auto found = animations.find(name);
  return found == animations.end() ? nullptr : &found->second;
}

std::optional<SpriteInfo> FigureLibrary::ComposePortrait(std::string_view name) const {
  for (const Rig::Portrait& portrait : rig.portraits) {
    // With the prefix "head_", "head_chef_1" asks for the look "chef_1". When there is none the
    // search goes on, as another prefix may fit.
    const Look* look = name.starts_with(portrait.prefix) ? FindLook(name.substr(portrait.prefix.size())) : nullptr;
    if (!look) continue;

    const FigureAnimation& animation = Named(animations, portrait.animation);
    // The root is left plain, so the look's scale does not change a portrait's size.
    const std::vector<Affine> bones = rig.Place(animation.PoseAt(0), {});
    SpriteInfo sprite{.name = std::string(name)};
    for (const Look::Piece& piece : look->Dress(rig, animation.StageAt(0), View::Front)) {
      if (rig.IsUnder(piece.bone, portrait.bone)) sprite.layers.push_back({piece.sprite.Info(), bones[piece.bone]});
    }
    const Rect frame = portrait.frame.IsEmpty() ? SquareAround(sprite.layers) : portrait.frame;
    // Moves the frame's centre to 0, 0, where the bounds are centred: with the centre at (0, 80),
    // a layer at (5, 90) goes to (5, 10).
    for (SpriteInfo::Layer& layer : sprite.layers) layer.placement.origin -= frame.Center();
    sprite.bounds = Rect::FromCenter({}, frame.Size());
    return sprite;
  }
  return std::nullopt;
}

}  // namespace engine
