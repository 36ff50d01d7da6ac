#pragma once

#include <set>

#include "engine/anim/Look.h"

namespace engine {

// All that content/figures holds: the rig, its animations and the looks. See docs/animation.md for the format.
struct FigureLibrary {
  // Read on first use. Throws, naming file and line, when a file is malformed.
  static FigureLibrary& Instance();

  FigureLibrary();

  // Null for an unknown name.
  const Look* FindLook(std::string_view name) const;
  const FigureAnimation* FindAnimation(std::string_view name) const;
  // The sprite named by one of the rig's portrait prefixes and a look, such as "head_chef_1".
  std::optional<SpriteInfo> ComposePortrait(std::string_view name) const;

  Rig rig;
  FigureAnimation rest;  // of a figure that plays nothing
  std::map<std::string, FigureAnimation, std::less<>> animations;
  std::map<std::string, Look, std::less<>> looks;
  std::set<std::string, std::less<>> missedAnimations;  // each is logged only once
};

}  // namespace engine
