#pragma once

#include "engine/anim/Rig.h"
#include "engine/assets/Sprite.h"

namespace engine {

// One person's appearance: the traits that choose and colour the art in the rig's slots.
class Look {
 public:
  struct Piece {
    int bone;
    Sprite sprite;
  };

  explicit Look(Traits traits);

  const Traits& GetTraits() const { return traits_; }
  // The trait "scale": children are smaller.
  float Scale() const { return scale_; }
  // What is worn in a stage of an animation, from back to front. Missing art is logged and left out.
  const std::vector<Piece>& Dress(const Rig& rig, const FigureAnimation::Stage& stage, View view) const;

 private:
  Traits traits_;
  float scale_ = 1;
  mutable std::map<std::pair<const FigureAnimation::Stage*, View>, std::vector<Piece>> dressed_;
};

}  // namespace engine
