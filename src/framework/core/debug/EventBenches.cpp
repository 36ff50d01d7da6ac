/*
 * Times the event bus under repeated sends and adds, and lists its registered events with their
 * use counts. Start registers two listeners for one event, so that Test has something to reach.
 * Test and Add hand their operation to Measure, which runs it and logs the cost.
 */
#include "framework/core/debug/EventBenches.h"

#include <malloc.h>

#include "engine/services/Clock.h"
#include "framework/core/events/EventId.h"

namespace EventId = Core::Event::EventId;

void EventManagerComponent::Describe(engine::Type<EventManagerComponent>& type) {
  type.Base<engine::Component>().Action("ShowEvents", &EventManagerComponent::ShowEvents);
}

void EventManagerComponent::ShowEvents() {
  list.clear();
  for (const auto& [id, entry] : game::event().Entries()) list.push_back({id, entry.usedCount()});
  list.Sort([](const Entry& a, const Entry& b) { return a.id < b.id; });
}

void TestEvent::Describe(engine::Type<TestEvent>& type) {
  type.Base<engine::Component>()
      .Field("heroId", &TestEvent::_heroId)
      .Field("testBool", &TestEvent::_testBool)
      .Field("loopCount", &TestEvent::loopCount)
      .Action("Test", &TestEvent::Test)
      .Action("Add", &TestEvent::Add);
}

void TestEvent::Start() {
  game::event().Add(EventId::OnNetConnect, {this, &TestEvent::OnNetConnect});
  game::event().Add(EventId::OnNetConnect, {this, &TestEvent::OnNetConnect1}, /*priority=*/4);
}

void TestEvent::OnNetConnect(int heroId, bool testBool) {
  // This line is written inside the measured loop, so Test's figures include the cost of logging.
  engine::Log::Error("OnNetConnect {} heroId:{} testBool:{}", game::event().CurrentId(), heroId, testBool);
}

void TestEvent::Test() {
  Measure("eventManager", [this] { game::event().Send(EventId::OnNetConnect, _heroId, _testBool); });
}

void TestEvent::Add() {
  Measure("eventManager add", [this] { game::event().Add(EventId::OnNetConnect, {this, &TestEvent::OnNetConnect}); });
}

void TestEvent::Measure(std::string_view label, const engine::Callback& operation) const {
  // Bytes that malloc has handed out and not got back. They are made signed because the difference
  // is negative when the operations free more than they take.
  const auto heapInUse = [] { return static_cast<int64_t>(mallinfo2().uordblks); };
  const int64_t heapBefore = heapInUse();
  engine::Stopwatch watch;
  watch.Start();
  for (int i = 0; i < loopCount; ++i) operation();
  engine::Log::Info("{} time: {} memory:{}", label, watch.ElapsedMilliseconds(), heapInUse() - heapBefore);
}
