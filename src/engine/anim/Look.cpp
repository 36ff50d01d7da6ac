/*
 * Chooses sprites for the rig's slots from a look's traits, laid under those of the animation's
 * stage, and keeps the result for each stage and view.
 */
#include "engine/anim/Look.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string_view ValueOf(const Traits& traits, std::string_view trait) {
  const auto found = traits.find(trait);
  return found == traits.end() ? std::string_view() : found->second;
}

// The name of a slot's art, or nothing when the slot stays empty.
std::string ArtOf(const Rig::Slot& slot, const Traits& traits) {
  for (const auto& [trait, value] : slot.unless) {
    if (ValueOf(traits, trait) == value) return {};
  }
  std::string art = slot.art;
  // With the trait hat at "big", "hat_{hat}" becomes "hat_big". The search goes on behind the
  // inserted value, so braces in it are not expanded.
  for (size_t open = 0; (open = art.find('{', open)) != art.npos;) {
    const size_t length = art.find('}', open) - open;
    const std::string_view value = ValueOf(traits, art.substr(open + 1, length - 1));
    if (value.empty()) return {};
    art.replace(open, length + 1, value);
    open += value.size();
  }
  return art;
}

}  // namespace

Look::Look(Traits traits) : traits_(std::move(traits)) {
  if (const std::string_view scale = ValueOf(traits_, "scale"); !scale.empty()) scale_ = FromText<float>(scale);
}

const std::vector<Look::Piece>& Look::Dress(const Rig& rig, const FigureAnimation::Stage& stage, View view) const {
  // The key is the stage's address, so stages must not move or change. The returned reference
  // stays valid when other stages are added, as a map does not move its entries.
  const auto [entry, isNew] = dressed_.try_emplace({&stage, view});
  if (!isNew) return entry->second;

  Traits traits = stage.traits;
  // insert leaves existing keys alone, so the stage's traits win.
  traits.insert(traits_.begin(), traits_.end());
  for (const Rig::Slot& slot : rig.slots[static_cast<int>(view)]) {
    const std::string art = ArtOf(slot, traits);
    if (art.empty()) continue;
    if (const Sprite sprite = Sprite::Find(art)) {
      entry->second.push_back({slot.bone, sprite});
    } else if (!slot.optional) {
      Log::Missing("A figure needs the sprite '{}'", art);
    }
  }
  return entry->second;
}

}  // namespace engine
