/*
 * Times three framework paths that must not allocate once warm: an event sent to ten listeners, a
 * frame over a thousand objects, and a pooled entity's round trip. Each benchmark shuts the engine
 * down at its end, so the next one starts without its registrations.
 */
#include "Allocations.h"
#include "engine/core/Loop.h"
#include "framework/core/entities/Entity.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/core/update/UpdateSystem.h"

namespace {

struct Counter : engine::Object {
  void OnUpdate() { ++calls; }
  void OnGold(engine::Vec3 /*from*/, int amount) { calls += amount; }

  int64_t calls = 0;
};

void SendToTenListeners(benchmark::State& state) {
  std::array<Counter, 10> listeners;
  for (Counter& listener : listeners) game::event().Add(&listener, MsgType::GoldChange, {&listener, &Counter::OnGold});
  bench::RunWithoutAllocating(state, 1, [] { game::event().Send(MsgType::GoldChange, {}, 1); });
  // Comes while the listeners still exist, as the event was given their addresses.
  engine::Shutdown();
}
BENCHMARK(SendToTenListeners);

void FrameOfAThousandUpdatesAndTimers(benchmark::State& state) {
  std::vector<Counter> items(1000);
  for (size_t i = 0; i < items.size(); ++i) {
    Counter* item = &items[i];
    game::update().Add(item);
    // The intervals run from 0.05 s at i = 0 to 1 s at i = 19 and then repeat, so fifty timers
    // share each one.
    game::timer().Loop(item, 0.05f * static_cast<float>(1 + i % 20), {item, &Counter::OnUpdate});
  }
  bench::RunWithoutAllocating(state, 5, [] { engine::Loop::Step(1.0 / 60); });
  engine::Shutdown();
}
BENCHMARK(FrameOfAThousandUpdatesAndTimers)->Unit(benchmark::kMicrosecond);

void EntityWithAChildThroughThePool(benchmark::State& state) {
  bench::RunWithoutAllocating(state, 3, [] {
    auto* entity = Core::Entity::Pop<Core::EntityBehaviour>();
    entity->Add<Core::EntityBehaviour>();
    entity->Destroy();
  });
  engine::Shutdown();
}
BENCHMARK(EntityWithAChildThroughThePool);

}  // namespace
