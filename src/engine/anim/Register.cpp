#include "engine/anim/Animator.h"
#include "engine/anim/UiFigure.h"
#include "engine/anim/WorldFigure.h"

void RegisterEngineAnim() {
  using namespace engine;
  Register<Animator>("Animator");
  Register<BoneFollower>("BoneFollower");
  Register<ClipPlayer>("ClipPlayer");
  Register<FigureSnapshot>("FigureSnapshot");
  Register<UiFigure>("UiFigure");
  Register<WorldFigure>("Figure");
}
