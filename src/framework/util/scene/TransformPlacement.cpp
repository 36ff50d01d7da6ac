/*
 * Changes placement by reading the present vector, replacing, adding to or multiplying its
 * coordinates, and setting the whole vector again. The resets write fixed values instead.
 */
#include "framework/util/scene/TransformPlacement.h"

namespace TransformExtension {
namespace {

// An absent axis keeps the old number: (1, 2, 3) with only x = 5 gives (5, 2, 3). Zero counts as
// given.
Vec3 Replaced(Vec3 vector, Axis x, Axis y, Axis z) {
  return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

}  // namespace

void SetPos(Node& t, Axis x, Axis y, Axis z, bool isWorld) {
  if (isWorld) {
    t.SetPosition(Replaced(t.Position(), x, y, z));
  } else {
    t.SetLocalPosition(Replaced(t.LocalPosition(), x, y, z));
  }
}

void SetRot(Node& t, Axis x, Axis y, Axis z, bool isWorld) {
  if (isWorld) {
    t.SetEulerAngles(Replaced(t.EulerAngles(), x, y, z));
  } else {
    t.SetLocalEulerAngles(Replaced(t.LocalEulerAngles(), x, y, z));
  }
}

void translate(Node& t, Vec3 offset) { t.SetPosition(t.Position() + offset); }

void translateLocal(Node& t, Vec3 offset) { t.SetLocalPosition(t.LocalPosition() + offset); }

void setScaleXYZ(Node& t, Axis x, Axis y, Axis z) { t.SetLocalScale(Replaced(t.LocalScale(), x, y, z)); }

void scaleXYZ(Node& t, float x, float y, float z) { t.SetLocalScale(t.LocalScale() * Vec3(x, y, z)); }

// The size survives: (-2, 3, -1) becomes (2, 3, 1).
void resetFilpXYZ(Node& t) { t.SetLocalScale(glm::abs(t.LocalScale())); }

void rotate(Node& t, Vec3 angles) { t.SetLocalEulerAngles(t.LocalEulerAngles() + angles); }

void resetLocal(Node& t) {
  resetLocalPosition(t);
  setLocalRotation(t);
  resetScale(t);
}

void resetGlobal(Node& t) {
  resetPosition(t);
  setRotation(t, Vec3(0));
  // Scale is reset locally even here, so the parents' scale still applies.
  resetScale(t);
}

}  // namespace TransformExtension
