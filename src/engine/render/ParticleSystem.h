#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/services/Random.h"

namespace engine {

// Throws off small sprites that fly, turn and fade, and move with the node. Lengths are design pixels and angles
// degrees; a Vec2 setting is a range, from which each particle draws its own value.
class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  // Starts a pass from its beginning. Particles in flight stay.
  void Play();
  // Emits no more; particles in flight live on.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  Rect WorldBounds() const override;
  void Draw(DrawList& list) override;

  Sprite sprite;
  bool playOnEnable = true;
  bool emissionEnabled = true;
  float duration = 1;  // of one pass
  bool loop = false;
  Vec2 startDelay;
  int burst = 0;   // particles at the start of each pass
  float rate = 0;  // particles a second
  int maxParticles = 100;
  Vec2 area;  // width and height of the box that particles start in

  Vec2 startLifetime{1};
  Vec2 startSpeed{100};
  Vec2 direction{0, 360};
  Vec2 startSize{1};  // times the sprite's
  Vec2 startRotation;
  Vec2 spin;          // a second
  float gravity = 0;  // downward
  float endSize = 1;  // times the start size
  Color startColor;
  Color endColor{1, 1, 1, 0};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    float age, lifetime;
    Vec2 origin, velocity;
    float size, rotation, spin;
  };

  void Update() override;
  void Emit(int count);
  float Pick(Vec2 range) { return random_.Range(range.x, range.y); }
  Affine PlacementOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  RandomStream random_{0};
  bool playing_ = false;
  bool burstDue_ = false;
  float time_ = 0;  // within the pass; negative during the start delay
  float owed_ = 0;  // the fraction of a particle that the rate has earned
};

}  // namespace engine
