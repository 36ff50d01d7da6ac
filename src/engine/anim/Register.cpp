#include "engine/anim/Animator.h"
#include "engine/anim/WorldFigure.h"

void RegisterEngineAnim() {
  using namespace engine;
  Register<Animator>("Animator");
  Register<BoneFollower>("BoneFollower");
  Register<ClipPlayer>("ClipPlayer");
  Register<FigureSnapshot>("FigureSnapshot");
  Register<WorldFigure>("Figure");
}
