/*
 * Emits particles over timed passes and draws each from its age alone. Play resets the pass clock,
 * and Update then ages particles, drops the expired ones and emits new ones while a pass runs. A
 * particle keeps the values drawn at its birth, so its placement and colour are worked out afresh
 * whenever bounds or drawing need them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/DrawList.h"

namespace engine {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Sortable>()
      .AsNode()
      .Field("sprite", &ParticleSystem::sprite)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("startDelay", &ParticleSystem::startDelay)
      .Field("burst", &ParticleSystem::burst)
      .Field("rate", &ParticleSystem::rate)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("area", &ParticleSystem::area)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("direction", &ParticleSystem::direction)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("spin", &ParticleSystem::spin)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Action("Play", &ParticleSystem::Play)
      .Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  random_ = RandomStream(Random::Side().NextBits());
  playing_ = burstDue_ = true;
  // The delay counts up from below zero, and Update emits nothing until the clock reaches zero.
  time_ = -Pick(startDelay);
  owed_ = 0;
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  const float step = Time::DeltaTime();
  for (Particle& particle : particles_) particle.age += step;
  // Dropping these before anything is drawn keeps age / lifetime below 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!playing_) return;

  time_ += step;
  if (time_ < 0) return;
  // What is not emitted now stays owed, so slow rates work at short frames: rate 10 with a step of
  // 0.125 owes 1.25, emits 1 and carries 0.25.
  owed_ += rate * step;
  const int earned = ToInt(owed_);
  owed_ -= earned;
  // The burst goes first, so it gets the room under maxParticles before the steady rate does.
  if (std::exchange(burstDue_, false)) Emit(burst);
  Emit(earned);
  if (time_ < duration) return;
  // A further pass starts at zero and not at a new delay, as only Play draws one.
  time_ = 0;
  playing_ = burstDue_ = loop;
}

void ParticleSystem::Emit(int count) {
  // What finds no room is lost, not saved: with 95 alive, a limit of 100 and a count of 10, five
  // appear.
  for (; emissionEnabled && count > 0 && ParticleCount() < maxParticles; --count) {
    const float angle = Pick(direction) * kDegToRad;
    // The lower limit on the lifetime keeps the divisions by it from dividing by zero.
    particles_.push_back({.age = 0,
                          .lifetime = std::max(Pick(startLifetime), 0.001f),
                          .origin = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                          .velocity = Vec2(std::cos(angle), std::sin(angle)) * Pick(startSpeed),
                          .size = Pick(startSize),
                          .rotation = Pick(startRotation),
                          .spin = Pick(spin)});
  }
}

Affine ParticleSystem::PlacementOf(const Particle& particle) const {
  const float age = particle.age;
  return Affine::From(particle.origin + particle.velocity * age - Vec2(0, gravity * age * age / 2),
                      particle.rotation + particle.spin * age,
                      Vec2(particle.size * Lerp(1.f, endSize, age / particle.lifetime)));
}

Rect ParticleSystem::WorldBounds() const {
  Rect bounds;
  for (const Particle& particle : particles_) bounds = bounds.Union(PlacementOf(particle).Bounds(sprite.Bounds()));
  return PixelsToWorld().Bounds(bounds);
}

void ParticleSystem::Draw(DrawList& list) {
  const Affine world = PixelsToWorld();
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.lifetime;
    list.SetTransform(world * PlacementOf(particle));
    // Squaring holds the start colour longer: halfway through its life a particle is a quarter of
    // the way to the end colour.
    list.DrawSprite(sprite, Lerp(startColor, endColor, progress * progress));
  }
}

}  // namespace engine
