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

void BoneFollower::OnEnable() { Loop::On(Phase::Followers).Add({this, &BoneFollower::Follow}); }

void BoneFollower::OnDisable() { Loop::On(Phase::Followers).Remove({this, &BoneFollower::Follow}); }

void BoneFollower::Follow() {
  if (!figure) return;
  if (boneIndex_ < 0) boneIndex_ = FigureLibrary::Instance().rig.BoneIndex(bone);
  GetNode().SetPosition(figure->BonePosition(boneIndex_));
}

}  // namespace engine
