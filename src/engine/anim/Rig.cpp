#include "engine/anim/Rig.h"

#include <fmt/core.h>

#include "engine/core/Error.h"

namespace engine {

int Rig::BoneIndex(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) throw Error(fmt::format("unknown bone '{}'", name));
  return static_cast<int>(found - bones.begin());
}

bool Rig::IsUnder(int bone, int ancestor) const {
  while (bone > ancestor) bone = bones[bone].parent;
  return bone == ancestor;
}

Affine Rig::Joint(const Bone& bone, Affine parent, const BonePose& pose, const Affine& root) {
  parent.origin = parent.Point(bone.offset);
  if (bone.upright) parent = {root.x, root.y, parent.origin};
  return parent * Affine::From(pose.shift, pose.turn, pose.scale);
}

std::vector<Affine> Rig::Place(const std::vector<BonePose>& pose, const Affine& root) const {
  std::vector<Affine> placed;
  placed.reserve(bones.size());
  for (const Bone& bone : bones) {
    const Affine& parent = bone.parent == kNoParent ? root : placed[bone.parent];
    placed.push_back(Joint(bone, parent, pose[placed.size()], root));
  }
  return placed;
}

BonePose FigureAnimation::PoseAt(int bone, float share) const {
  const auto factor = [share](const Curve& curve) { return curve.Keys().empty() ? 1 : curve.Evaluate(share); };
  const Track& track = tracks[bone];
  return {{track.x.Evaluate(share), track.y.Evaluate(share)},
          track.turn.Evaluate(share),
          {factor(track.scaleX), factor(track.scaleY)}};
}

std::vector<BonePose> FigureAnimation::PoseAt(float share) const {
  std::vector<BonePose> pose;
  pose.reserve(tracks.size());
  for (size_t bone = 0; bone < tracks.size(); ++bone) pose.push_back(PoseAt(static_cast<int>(bone), share));
  return pose;
}

const FigureAnimation::Stage& FigureAnimation::StageAt(float share) const {
  return *(std::ranges::upper_bound(stages.begin() + 1, stages.end(), share, {}, &Stage::at) - 1);
}

}  // namespace engine
