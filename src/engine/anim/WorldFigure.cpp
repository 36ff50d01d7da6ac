#include "engine/anim/WorldFigure.h"

#include "engine/anim/FigureLibrary.h"
#include "engine/core/Loop.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

void WorldFigure::Describe(Type<WorldFigure>& type) {
  type.Base<Renderer>().AsNode().Field("color", &WorldFigure::color).Field("effect", &WorldFigure::effect);
  DescribeFigure(type);
}

Rect WorldFigure::WorldBounds() const { return PoseToWorld().Bounds(FigureLibrary::Instance().rig.bounds); }

void WorldFigure::Draw(DrawList& list) {
  if (!visible) return;
  list.SetEffect(effect);
  Pose().Draw(list, PoseToWorld(), color);
}

void FigureSnapshot::Describe(Type<FigureSnapshot>& type) {
  type.Base<Renderer>().Field("color", &FigureSnapshot::color);
}

Rect FigureSnapshot::WorldBounds() const { return PixelsToWorld().Bounds(FigureLibrary::Instance().rig.bounds); }

void BoneFollower::Describe(Type<BoneFollower>& type) {
  type.Base<Component>().Required("figure", &BoneFollower::figure).Required("bone", &BoneFollower::bone);
}

void BoneFollower::OnLoaded() { FigureLibrary::Instance().rig.BoneIndex(bone); }

void BoneFollower::OnEnable() {
  Loop::On(Phase::Followers).Add({this, &BoneFollower::Follow});
  Loop::On(Phase::CatchUp).Add({this, &BoneFollower::CatchUp});
}

void BoneFollower::OnDisable() {
  CatchUp();
  Loop::On(Phase::Followers).Remove({this, &BoneFollower::Follow});
  Loop::On(Phase::CatchUp).Remove({this, &BoneFollower::CatchUp});
}

void BoneFollower::Carry(bool carries) {
  CatchUp();
  carries_ = carries;
}

void BoneFollower::Follow() {
  if (!figure) return;
  if (boneIndex_ < 0) boneIndex_ = FigureLibrary::Instance().rig.BoneIndex(bone);
  if (carries_ || Loop::DrawsEveryFrame()) {
    due_.reset();
    GetNode().SetPosition(figure->BonePosition(boneIndex_));
    return;
  }
  // What SetPosition would read now: the bone, the node's height and the parent's placement.
  const Node* parent = GetNode().ParentNode();
  due_ = Due{figure->Glance(), GetNode().Position().z, parent ? std::optional(parent->WorldFrame()) : std::nullopt};
}

void BoneFollower::CatchUp() {
  if (!due_) return;
  const Due due = *std::exchange(due_, std::nullopt);
  const Vec3 world(Figure::BonePosition(boneIndex_, due.bone), due.z);
  GetNode().SetLocalPosition(due.parent ? due.parent->InverseTransformPoint(world) : world);
}

}  // namespace engine
