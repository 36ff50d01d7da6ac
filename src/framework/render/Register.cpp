/*
 * Ties each rendering component to the text name under which the engine registers it; the dotted
 * part of a name repeats the class's C++ namespace, and global classes go without.
 */
#include "framework/render/Quality.h"
#include "framework/render/SkeletonAfterImage.h"
#include "framework/render/SkillEffects.h"

using engine::Register;

void RegisterFrameworkRender() {
  Register<Core::Quality::ParticleSystemManager>("Core.Quality.ParticleSystemManager");
  Register<Core::Quality::QualityManager>("Core.Quality.QualityManager");
  Register<Core::Quality::SceneObjectQuality>("Core.Quality.SceneObjectQuality");
  Register<SkeletonAfterImage>("SkeletonAfterImage");
  Register<SkeletonAfterImageMgr>("SkeletonAfterImageMgr");
  Register<Skill::VariablesEffect>("Skill.VariablesEffect");
}
