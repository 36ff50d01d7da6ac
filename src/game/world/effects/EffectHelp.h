#pragma once

#include <string>

#include "framework/core/singletons/ComponentSingleton.h"

// One effect that is playing.
struct EffectInfo {
  // Makes the effect from its template, places it and starts it.
  void Init();

  std::string path;
  engine::Vec3 pos{0};
  float rotation = 0;  // degrees, counter-clockwise
  engine::Ref<engine::Node> parent;
  double recycleTime = 0;
  engine::Lease<engine::Node> effect;
};

// Plays effect templates in the world, and takes each back after `life` seconds of game time. Playing gives the
// effect's node, or null when there is no such template.
class EffectHelp : public Korvel::ComponentSingleton<EffectHelp> {
 public:
  using NodeRef = engine::Ref<engine::Node>;

  NodeRef PlayEffect(const std::string& path, engine::Vec3 pos, float life);
  // These two are attached to `parent`, and turned as it is.
  NodeRef PlayEffect(const std::string& path, NodeRef parent, float life);
  NodeRef PlayEffect(const std::string& path, engine::Vec3 pos, NodeRef parent, float life);
  // The effect's x axis points along `forward`.
  NodeRef PlayEffect(const std::string& path, engine::Vec3 pos, engine::Vec3 forward, float life, NodeRef parent = {});
  NodeRef PlayEffect(const std::string& path, engine::Vec3 pos, float rotation, float life, NodeRef parent = {});
  // Ends an effect early. Any other node is left alone. Effects are pooled, so keep one as a `Lease`.
  void Recycle(NodeRef effect);

 private:
  void LateUpdate() override;

  engine::List<EffectInfo> effects;
};
