/*
 * Offers per-axis shorthands that funnel into a few general functions: SetPos for absolute
 * positions, translate and translateLocal for moves, setScaleXYZ and scaleXYZ for scale, rotate
 * for turns. A wrapper around these fills the axes it does not name with a neutral value: an empty
 * Axis when setting, 0 when adding and 1 when multiplying. Nothing is stored between calls except
 * in the node itself, so calls on one node build on each other in order.
 */
#pragma once

#include <optional>

#include "engine/scene/Node.h"

// Short setters for a node's placement. Each changes only the coordinates that it names, except the rotation
// setters, which zero the other two angles. Angles are Euler degrees.
namespace TransformExtension {

using engine::Node;
using engine::Vec3;
// A coordinate to set; none keeps the present one.
using Axis = std::optional<float>;

// Local unless isWorld is passed, so a bare SetPos(t, 5) sets the local x and keeps y and z.
void SetPos(Node& t, Axis x = {}, Axis y = {}, Axis z = {}, bool isWorld = false);
// Unlike the setRotation family below, this keeps the angles that are not given.
void SetRot(Node& t, Axis x = {}, Axis y = {}, Axis z = {}, bool isWorld = false);

// The final true selects world space, and {} is an empty Axis: setX(t, 4) on a node at (1, 2, 3)
// puts it at (4, 2, 3) in the world.
inline void setX(Node& t, float x) { SetPos(t, x, {}, {}, true); }
inline void setY(Node& t, float y) { SetPos(t, {}, y, {}, true); }
inline void setZ(Node& t, float z) { SetPos(t, {}, {}, z, true); }
inline void setXY(Node& t, float x, float y) { SetPos(t, x, y, {}, true); }
inline void setYZ(Node& t, float y, float z) { SetPos(t, {}, y, z, true); }
inline void setXZ(Node& t, float x, float z) { SetPos(t, x, {}, z, true); }

// These leave isWorld at its default and so count from the parent.
inline void setLocalX(Node& t, float x) { SetPos(t, x); }
inline void setLocalY(Node& t, float y) { SetPos(t, {}, y); }
inline void setLocalZ(Node& t, float z) { SetPos(t, {}, {}, z); }
inline void setLocalXY(Node& t, float x, float y) { SetPos(t, x, y); }
inline void setLocalYZ(Node& t, float y, float z) { SetPos(t, {}, y, z); }
inline void setLocalXZ(Node& t, float x, float z) { SetPos(t, x, {}, z); }
inline void setLocajsw(Node& t, float x, float z) { setLocalXZ(t, x, z); }

// Moves run along the world axes, whichever way the node is turned.
void translate(Node& t, Vec3 offset);
inline void translateX(Node& t, float x) { translate(t, {x, 0, 0}); }
inline void translateY(Node& t, float y) { translate(t, {0, y, 0}); }
inline void translateZ(Node& t, float z) { translate(t, {0, 0, z}); }
inline void translateXY(Node& t, float x, float y) { translate(t, {x, y, 0}); }
inline void translateXZ(Node& t, float x, float z) { translate(t, {x, 0, z}); }
inline void translateYZ(Node& t, float y, float z) { translate(t, {0, y, z}); }

// The offset is added to the local position, so it is measured in the parent's space: under a
// parent scaled by 2, a local step of 1 covers 2 in the world.
void translateLocal(Node& t, Vec3 offset);
inline void translateLocalX(Node& t, float x) { translateLocal(t, {x, 0, 0}); }
inline void translateLocalY(Node& t, float y) { translateLocal(t, {0, y, 0}); }
inline void translateLocalZ(Node& t, float z) { translateLocal(t, {0, 0, z}); }
inline void translateLocalXY(Node& t, float x, float y) { translateLocal(t, {x, y, 0}); }
inline void translateLocajsw(Node& t, float x, float z) { translateLocal(t, {x, 0, z}); }
inline void translateLocalYZ(Node& t, float y, float z) { translateLocal(t, {0, y, z}); }

// Sets the local scale outright, where scaleXYZ below multiplies it. On an x scale of 2,
// setScaleX(t, 3) gives 3 and scaleX(t, 3) gives 6.
void setScaleXYZ(Node& t, Axis x, Axis y, Axis z);
inline void setScaleX(Node& t, float x) { setScaleXYZ(t, x, {}, {}); }
inline void setScaleY(Node& t, float y) { setScaleXYZ(t, {}, y, {}); }
inline void setScaleZ(Node& t, float z) { setScaleXYZ(t, {}, {}, z); }
inline void setScaleXY(Node& t, float x, float y) { setScaleXYZ(t, x, y, {}); }
inline void setScaleYZ(Node& t, float y, float z) { setScaleXYZ(t, {}, y, z); }
inline void setScaleXZ(Node& t, float x, float z) { setScaleXYZ(t, x, {}, z); }

// These multiply the local scale.
void scaleXYZ(Node& t, float x, float y, float z);
inline void scaleX(Node& t, float x) { scaleXYZ(t, x, 1, 1); }
inline void scaleY(Node& t, float y) { scaleXYZ(t, 1, y, 1); }
inline void scaleZ(Node& t, float z) { scaleXYZ(t, 1, 1, z); }
inline void scaleXY(Node& t, float x, float y) { scaleXYZ(t, x, y, 1); }
inline void scaleYZ(Node& t, float y, float z) { scaleXYZ(t, 1, y, z); }
inline void scaleXZ(Node& t, float x, float z) { scaleXYZ(t, x, 1, z); }

// A flip negates the scale, so the size is kept and the same flip done twice restores the node.
inline void flipX(Node& t) { scaleX(t, -1); }
inline void flipY(Node& t) { scaleY(t, -1); }
inline void flipZ(Node& t) { scaleZ(t, -1); }
inline void flipXY(Node& t) { scaleXY(t, -1, -1); }
inline void flipYZ(Node& t) { scaleYZ(t, -1, -1); }
inline void flipXZ(Node& t) { scaleXZ(t, -1, -1); }
inline void flipXYZ(Node& t) { scaleXYZ(t, -1, -1, -1); }
// Undoes every flip.
void resetFilpXYZ(Node& t);

// Replaces all three world angles, so setRotationX(t, 90) asks for (90, 0, 0) whatever y and z
// were.
inline void setRotation(Node& t, Vec3 angles) { t.SetEulerAngles(angles); }
inline void setRotationX(Node& t, float x) { setRotation(t, {x, 0, 0}); }
inline void setRotationY(Node& t, float y) { setRotation(t, {0, y, 0}); }
inline void setRotationZ(Node& t, float z) { setRotation(t, {0, 0, z}); }

// Angles left out become 0 and are not kept. With none given this clears the local rotation, which
// resetLocal relies on.
inline void setLocalRotation(Node& t, float x = 0, float y = 0, float z = 0) { t.SetLocalEulerAngles({x, y, z}); }
inline void setLocalRotationX(Node& t, float x) { setLocalRotation(t, x); }
inline void setLocalRotationY(Node& t, float y) { setLocalRotation(t, 0, y); }
inline void setLocalRotationZ(Node& t, float z) { setLocalRotation(t, 0, 0, z); }

// These turn further, about the node's own axes.
void rotate(Node& t, Vec3 angles);
inline void rotateX(Node& t, float x) { rotate(t, {x, 0, 0}); }
inline void rotateY(Node& t, float y) { rotate(t, {0, y, 0}); }
inline void rotateZ(Node& t, float z) { rotate(t, {0, 0, z}); }

inline void resetPosition(Node& t) { t.SetPosition(Vec3(0)); }
inline void resetLocalPosition(Node& t) { t.SetLocalPosition(Vec3(0)); }
inline void resetScale(Node& t) { t.SetLocalScale(Vec3(1)); }
// Position, rotation and scale together.
void resetLocal(Node& t);
inline void ResetTransfrom(Node& t) { resetLocal(t); }
void resetGlobal(Node& t);

}  // namespace TransformExtension
