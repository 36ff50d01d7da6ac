#pragma once

#include "engine/nav/PathFinder.h"
#include "engine/scene/Component.h"

namespace engine {

// Where agents can walk: on the colliders whose ground is Walkable, around those whose ground is Obstacle. It knows the
// colliders as they were at the last scan; the first scan happens when it is first asked for a way.
class PathGraph : public Component {
 public:
  static void Describe(Type<PathGraph>& type);

  // The graph that was enabled last, or null.
  static Ref<PathGraph> Active();

  void Scan();
  // Scans at its next update, however often it is called until then. Meanwhile IsScanning is true.
  void ScanAsync() { scanning_ = true; }
  bool IsScanning() const { return scanning_; }
  // Looks at the colliders again within a box only.
  void UpdateArea(const Rect& box);
  // Changes whenever the walkable ground may have.
  int Version() const { return version_; }

  // See PathFinder::Find.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to);
  bool IsWalkable(Vec2 point);
  // The point itself when it is walkable, or when nothing is.
  Vec2 NearestWalkable(Vec2 point);

  float cellSize = 0.16f;
  // How far agents keep from obstacles.
  float clearance = 0.1f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  void ScanIfNew();
  void Survey(const Rect& box);

  WalkGrid grid_;
  PathFinder finder_{grid_};
  bool scanning_ = false;
  int version_ = 0;
};

}  // namespace engine
