/*
 * Moves a node along a list of corners, a stride each frame, until none are left. SetDestination
 * only records the goal; Step searches when the way is missing or out of date, then walks and
 * notes where it left the node.
 */
#include "engine/nav/PathAgent.h"

#include "engine/core/Loop.h"
#include "engine/nav/PathGraph.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

int GraphVersion() {
  const Ref<PathGraph> graph = PathGraph::Active();
  return graph ? graph->Version() : 0;
}

}  // namespace

void PathAgent::Describe(Type<PathAgent>& type) {
  type.Base<Component>().Field("maxSpeed", &PathAgent::maxSpeed).Action("SetDestination", &PathAgent::SetDestination);
}

void PathAgent::OnEnable() { Loop::On(Phase::Paths).Add({this, &PathAgent::Step}); }

void PathAgent::OnDisable() { Loop::On(Phase::Paths).Remove({this, &PathAgent::Step}); }

Vec2 PathAgent::Destination() const { return destination_.value_or(Vec2(GetNode().Position())); }

void PathAgent::SetDestination(Vec2 destination) {
  destination_ = destination;
  corners_.clear();
  // With no last position, the next Step finds a mismatch and searches.
  leftAt_.reset();
  reachedEnd_ = false;
}

void PathAgent::SearchPath() {
  if (!destination_ || reachedEnd_) return;
  const Vec2 position = GetNode().Position();
  const Ref<PathGraph> graph = PathGraph::Active();
  corners_ = graph ? graph->FindPath(position, *destination_) : std::vector{*destination_};
  // The next corner goes last, so that Step can drop it with pop_back.
  std::ranges::reverse(corners_);
  leftAt_ = position;
  // Read after FindPath, which may run the graph's first scan and raise the version; an earlier
  // reading would cause a needless second search.
  graphVersion_ = GraphVersion();
}

// Between SetDestination and the search this gives only the agent's position; call SearchPath
// first to see the whole way.
void PathAgent::GetRemainingPath(std::vector<Vec3>& path) const {
  const Vec3 position = GetNode().Position();
  path.assign(1, position);
  for (auto corner = corners_.rbegin(); corner != corners_.rend(); ++corner) path.emplace_back(*corner, position.z);
}

void PathAgent::Step() {
  if (!destination_ || reachedEnd_ || !IsActiveAndEnabled()) return;
  Node& node = GetNode();
  Vec2 position = node.Position();
  // Searches again when something else moved the node or the graph changed.
  if (leftAt_ != position || graphVersion_ != GraphVersion()) SearchPath();

  float stride = std::max(maxSpeed, 0.0f) * Time::DeltaTime();
  // One stride may pass several corners: with 1.0 to go and a corner 0.4 away, the remaining 0.6
  // is spent toward the next, so corners do not slow the agent.
  while (!corners_.empty()) {
    const float distance = glm::distance(position, corners_.back());
    position = MoveTowards(position, corners_.back(), stride);
    if (distance > stride) break;
    stride -= distance;
    corners_.pop_back();
  }
  node.SetPosition(position);
  leftAt_ = node.Position();
  // A search that found no corners ends the walk here as well.
  reachedEnd_ = corners_.empty();
}

}  // namespace engine
