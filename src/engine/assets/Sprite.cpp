/*
 * Turns a name into shared, immutable measures of a vector picture, without drawing it. Find looks
 * in a per-run cache first, then Load reads the SVG file's root element, or asks the figure
 * library for a portrait when no file matches.
 */
#include "engine/assets/Sprite.h"

#include <fmt/core.h>

#include <map>
#include <pugixml.hpp>

#include "engine/anim/FigureLibrary.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

constexpr float kWidestOutline = 32;

struct KnownSprites {
  std::map<std::string, std::shared_ptr<const SpriteInfo>, std::less<>> byName;
};

std::vector<float> FourNumbers(const pugi::xml_node& svg, const char* attribute) {
  std::vector<float> numbers = ParseNumbers(svg.attribute(attribute).value());
  if (numbers.size() != 4) throw Error(fmt::format("{} needs four numbers", attribute));
  return numbers;
}

void ReadMeasures(SpriteInfo& sprite) {
  pugi::xml_document document;
  if (const auto parsed = document.load_file(sprite.file.c_str()); !parsed) throw Error(parsed.description());
  const pugi::xml_node svg = document.child("svg");
  if (!svg) throw Error("the root element is not <svg>");

  const std::vector<float> box = FourNumbers(svg, "viewBox");
  // SVG has y pointing down, so the box is flipped about the origin, which becomes the pivot. A
  // viewBox of "-10 -20 40 60" gives x from -10 to 30 and y from -40 to 20.
  sprite.bounds = {{box[0], -box[1] - box[3]}, {box[0] + box[2], -box[1]}};
  if (sprite.bounds.IsEmpty()) throw Error("the viewBox is empty");
  if (svg.attribute("data-slice")) {
    const std::vector<float> slices = FourNumbers(svg, "data-slice");
    sprite.slices = {slices[0], slices[1], slices[2], slices[3]};
    // Opposite borders may meet but not cross: left 20 and right 20 fit a width of 40.
    if (slices[0] + slices[2] > box[2] || slices[1] + slices[3] > box[3]) throw Error("the slices overlap");
  }
  sprite.outline = Clamp(svg.attribute("data-outline").as_float(), 0.f, kWidestOutline);
}

bool IsColor(std::string_view text) {
  // The first character is not tested, because Load cuts the colour off at the "#".
  return text.size() == 7 && text.find_first_not_of("0123456789ABCDEFabcdef", 1) == std::string_view::npos;
}

std::shared_ptr<const SpriteInfo> Portrait(std::string_view name) {
  std::optional<SpriteInfo> portrait = FigureLibrary::Instance().ComposePortrait(name);
  return portrait ? std::make_shared<SpriteInfo>(std::move(*portrait)) : nullptr;
}

std::shared_ptr<const SpriteInfo> Load(std::string_view name) {
  // "hat#FF0000" splits into "hat" and "#FF0000"; without a "#" the colour is empty.
  const size_t hash = std::min(name.find('#'), name.size());
  const std::string_view color = name.substr(hash);
  const auto file = Content::Find("art", name.substr(0, hash));
  if (!file) return Portrait(name);
  if (file->extension() != ".svg" || !(color.empty() || IsColor(color))) return nullptr;
  SpriteInfo sprite{std::string(name), file->string(), std::string(color)};
  try {
    ReadMeasures(sprite);
  } catch (const std::exception& error) {
    throw Error(fmt::format("{}: {}", sprite.file, error.what()));
  }
  return std::make_shared<SpriteInfo>(std::move(sprite));
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
  // Sprites compare by pointer, so this cache is what makes two finds of one name equal.
  // "hat#ff0000" and "hat#FF0000" are separate entries and compare unequal.
  auto& known = PerRun<KnownSprites>().byName;
  if (const auto found = known.find(name); found != known.end()) return Sprite(found->second);
  std::shared_ptr<const SpriteInfo> info = Load(name);
  // Unknown names are not kept, so each later find searches again.
  if (info) known.emplace(name, info);
  return Sprite(std::move(info));
}

Sprite Sprite::Get(std::string_view name) {
  if (name.empty()) return {};
  Sprite sprite = Find(name);
  if (!sprite) throw Error(fmt::format("no sprite is named \"{}\"", name));
  return sprite;
}

const SpriteInfo& Sprite::Info() const {
  static const SpriteInfo kNone;
  return info_ ? *info_ : kNone;
}

Sprite TextCodec<Sprite>::Parse(std::string_view text) { return Sprite::Get(text); }

std::string TextCodec<Sprite>::Print(const Sprite& value) { return value.Name(); }

}  // namespace engine
