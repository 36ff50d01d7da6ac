/*
 * Checks how references, delegates and signals behave when their target dies, is reused or changes
 * during a call, and how the collections answer bad access. Counter is the shared receiver; its
 * total shows which calls arrived.
 */
#include "engine/core/OrderedMap.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Bump() { ++total; }
  int total = 0;
};

TEST(RefTest, TurnsFalseWithItsTargetAndStaysSoWhenTheSlotIsReused) {
  auto counter = std::make_unique<Counter>();
  const Ref<Counter> ref = counter.get();
  counter.reset();
  // A new object may take the slot that the first one freed, yet the old reference must not come
  // to life with it.
  Counter next;
  const Ref<Counter> nextRef = next;

  EXPECT_TRUE(nextRef);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW(ref->Bump(), Error);
}

TEST(RefTest, ALeaseEndsWhenTheObjectIsReused) {
  Counter counter;
  const Ref<Counter> ref = counter;
  const Lease<Counter> lease = ref;
  counter.EndLeases();

  EXPECT_TRUE(ref);
  EXPECT_FALSE(lease);
  // Only leases taken before EndLeases are over; the same reference can grant a new one.
  EXPECT_TRUE(Lease<Counter>(ref));
}

TEST(DelegateTest, ComparesByReceiverAndMethod) {
  using Listener = Delegate<void(int)>;
  Counter a, b;
  const Listener closure(&a, [] {});

  EXPECT_EQ(Listener(&a, &Counter::Add), Listener(&a, &Counter::Add));
  EXPECT_NE(Listener(&a, &Counter::Add), Listener(&b, &Counter::Add));
  EXPECT_NE(Listener(&a, &Counter::Add), Listener(&a, &Counter::Bump));
  EXPECT_EQ(Listener(&a, &Counter::Bump), Listener(Callback(&a, &Counter::Bump)));
  EXPECT_EQ(closure, Listener(closure));
  // Closures are equal only when one is a copy of the other, even if their code reads the same.
  EXPECT_NE(closure, Listener(&a, [] {}));
}

TEST(DelegateTest, PassesLeadingArgumentsAndFallsSilentWithItsReceiver) {
  auto counter = std::make_unique<Counter>();
  const Delegate<void(int, std::string)> add(counter.get(), &Counter::Add);
  // Add takes only the number, so the delegate drops the text that follows it.
  add(5, "unused");
  EXPECT_EQ(counter->total, 5);

  counter.reset();
  EXPECT_FALSE(add);
  add(5, "unused");
}

TEST(SignalTest, ListenersMayRemoveThemselvesOrDestroyTheSignalMidCall) {
  auto signal = std::make_unique<Signal<>>();
  List<std::string> heard;
  // The name is too long to be stored inside the string object, so reading it after Remove touches
  // memory that the closure owns. The signal must therefore keep the closure until its call
  // returns.
  Callback once = [&, name = std::string(40, 'a')] {
    signal->Remove(std::exchange(once, nullptr));
    heard.push_back(name.substr(0, 1));
  };
  signal->Add(once);
  signal->Add([&] { heard.push_back("b"); });
  signal->Invoke();
  // The listener after this one is still heard, so the second call yields "b" and "c" although the
  // signal is gone by then.
  signal->Add([&] { signal.reset(); });
  signal->Add([&] { heard.push_back("c"); });
  signal->Invoke();

  EXPECT_THAT(heard, ElementsAre("a", "b", "b", "c"));
}

TEST(CollectionsTest, BadAccessThrowsAndMapsKeepTheirOrder) {
  EXPECT_THROW((List<int>{1, 2}[-1]), Error);
  EXPECT_THROW(List<int>().back(), Error);
  EXPECT_THROW(Shared<Counter>()->Bump(), Error);

  OrderedMap<int, int> map{{9, 0}, {1, 0}, {5, 0}};
  map.Remove(1);
  // The key was removed before, so it returns at the end and not in its old place.
  map[1] = 7;
  const auto copy = map;
  map.clear();
  EXPECT_THAT(copy.Keys(), ElementsAre(9, 5, 1));
  EXPECT_EQ(copy.At(1), 7);
  EXPECT_THROW(copy.At(2), Error);
}

}  // namespace
}  // namespace engine
