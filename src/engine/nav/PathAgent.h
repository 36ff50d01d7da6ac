#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Walks its node to a destination while it is enabled: over the active path graph, or straight when there is none.
// Every walk ends, if need be at the nearest point that can be reached. Agents do not avoid one another, and keep z.
class PathAgent : public Component {
 public:
  static void Describe(Type<PathAgent>& type);

  // Where it stands, before the first walk.
  Vec2 Destination() const;
  // Begins a walk; the way is searched before its first step.
  void SetDestination(Vec2 destination);
  // Searches the way to the destination now.
  void SearchPath();

  // False before the first walk and from each SetDestination until that walk has ended. It then stays true, also when
  // the agent is disabled or its node is put elsewhere.
  bool ReachedEndOfPath() const { return reachedEnd_; }
  // Fills `path` with the agent's own position, then the corners still to come.
  void GetRemainingPath(std::vector<Vec3>& path) const;

  // In units a second.
  float maxSpeed = 1.6f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step();

  std::optional<Vec2> destination_;
  std::vector<Vec2> corners_;  // the next one last
  // Where the node was left, and on which version of the graph: the corners hold only while both stay the same.
  std::optional<Vec2> leftAt_;
  int graphVersion_ = 0;
  bool reachedEnd_ = false;
};

}  // namespace engine
