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

std::vector<Affine> Rig::Place(const std::vector<BonePose>& pose, const Affine& root) const {
  std::vector<Affine> placed;
  placed.reserve(bones.size());
  for (const Bone& bone : bones) {
    const BonePose& own = pose[placed.size()];
    Affine joint = bone.parent == kNoParent ? root : placed[bone.parent];
    joint.origin = joint.Point(bone.offset);
    if (bone.upright) joint = {root.x, root.y, joint.origin};
    placed.push_back(joint * Affine::From(own.shift, own.turn, own.scale));
  }
  return placed;
}

std::vector<BonePose> FigureAnimation::PoseAt(float share) const {
  const auto factor = [share](const Curve& curve) { return curve.Keys().empty() ? 1 : curve.Evaluate(share); };
  std::vector<BonePose> pose;
  pose.reserve(tracks.size());
  for (const Track& track : tracks) {
    pose.push_back({{track.x.Evaluate(share), track.y.Evaluate(share)},
                    track.turn.Evaluate(share),
                    {factor(track.scaleX), factor(track.scaleY)}});
  }
  return pose;
}

const FigureAnimation::Stage& FigureAnimation::StageAt(float share) const {
  return *(std::ranges::upper_bound(stages.begin() + 1, stages.end(), share, {}, &Stage::at) - 1);
}

}  // namespace engine
