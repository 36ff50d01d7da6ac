#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/anim/Playhead.h"

namespace engine {

// Named choices, such as hair = "bun" or shirt = "#FFFFFF", that fill the {gaps} in the names of a rig's art.
using Traits = std::map<std::string, std::string, std::less<>>;

enum class View { Front, Back };

// How far a bone is from its rest.
struct BonePose {
  Vec2 shift;
  float turn = 0;
  Vec2 scale{1};
};

// The jointed puppet behind every figure: its bones, and the art that hangs on them in each view.
struct Rig {
  static constexpr int kNoParent = -1;

  struct Bone {
    std::string name;
    int parent = kNoParent;  // always an earlier bone
    Vec2 offset;
    bool upright = false;  // follows its parent's place, but not its turn or scale
  };
  struct Slot {
    int bone = 0;
    std::string art;                                          // the slot stays empty when a trait that this names is
    bool optional = false;                                    // the art need not exist
    std::vector<std::pair<std::string, std::string>> unless;  // traits and values that leave it empty
  };
  // A square cut from the first pose of an animation, showing what hangs on one bone and those below it.
  struct Portrait {
    std::string prefix;
    std::string animation;
    int bone = 0;
    Rect frame;  // empty to fit the art
  };

  // Throws for an unknown name.
  int BoneIndex(std::string_view name) const;
  bool IsUnder(int bone, int ancestor) const;
  // Each bone's placement from the feet, for one pose for each bone.
  std::vector<Affine> Place(const std::vector<BonePose>& pose, const Affine& root) const;
  // The placement of one bone as Place gives it, posing only the bones from the root down to it: `poseOf(index)`.
  template <class PoseOf>
  Affine PlaceOne(int bone, const Affine& root, const PoseOf& poseOf) const {
    const Bone& own = bones[bone];
    return Joint(own, own.parent == kNoParent ? root : PlaceOne(own.parent, root, poseOf), poseOf(bone), root);
  }

  Rect bounds;  // round every pose
  std::vector<Bone> bones;
  std::array<std::vector<Slot>, 2> slots;  // by View, from back to front
  std::vector<Portrait> portraits;

 private:
  // A bone's placement from its parent's.
  static Affine Joint(const Bone& bone, Affine parent, const BonePose& pose, const Affine& root);
};

// One thing that the puppet can do: curves for its bones, and stages in which traits such as the face change.
struct FigureAnimation {
  struct Track {
    Curve x, y, turn, scaleX, scaleY;
  };
  struct Stage {
    float at = 0;
    Traits traits;  // these win over the look's
  };

  std::vector<BonePose> PoseAt(float share) const;
  BonePose PoseAt(int bone, float share) const;
  const Stage& StageAt(float share) const;

  std::string name;
  float length = 1;
  std::optional<View> view;   // else as the figure is turned
  std::vector<Track> tracks;  // by bone
  std::vector<Stage> stages{Stage{}};
  std::vector<AnimationEvent> events;
};

}  // namespace engine
