/*
 * Exercises the event bus behind game::event() with small entities that add their name to one
 * shared string when called. Most tests register them for one event, send it and compare the
 * string, so its letters show who was called and in which order. Reading the string through the
 * fixture's Send also empties it, so calls made by a direct send stay in it until the next read.
 */
#include "framework/core/entities/Entity.h"
#include "framework/core/events/EntityEx.h"
#include "framework/core/events/MsgType.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr auto kLevel = MsgType::PlayerLevelChange;

template <class Key, class... Values>
concept Sendable = requires(Key key, Values... values) {
  game::event().Send(key, values...);
};
// A typed key must be sent with its values and a bare id may be sent with none; any other mix
// checked here has to be refused at compile time.
static_assert(Sendable<decltype(kLevel), int> && Sendable<int>);
static_assert(!Sendable<decltype(kLevel)> && !Sendable<decltype(kLevel), std::string> && !Sendable<int, int>);

class EventBusTest : public EngineTest {
 protected:
  struct Ear : Core::Entity {
    void Hear() {
      *heard += name;
      // Runs after the name is noted, so whatever it triggers shows up behind that name. Tests
      // that leave it unset rely on an empty callback being callable.
      then();
    }
    void HearItem(int item, int count) { *heard += fmt::format("{}x{} ", item, count); }
    void HearItemOnly(int item) { *heard += fmt::format("{} ", item); }

    std::string* heard = nullptr;
    engine::Callback then;
  };

  Ear* NewEar(std::string name) {
    Ear* ear = Core::Entity::Pop<Ear>();
    ear->name = std::move(name);
    ear->heard = &heard;
    return ear;
  }
  static void Listen(Ear* ear, int priority = 0, int count = -1) {
    game::event().Add(ear, kLevel, {ear, &Ear::Hear}, priority, count);
  }
  std::string Send() {
    game::event().Send(kLevel, 7);
    return std::exchange(heard, "");
  }

  std::string heard;
  Ear *a = NewEar("a"), *b = NewEar("b"), *c = NewEar("c");
};

TEST_F(EventBusTest, ListenersTakeAllValuesTheLeadingOnesOrNone) {
  constexpr auto event = MsgType::MonopolyItemChange;
  game::event().Add(event, {a, &Ear::HearItem});
  game::event().Add(event, {a, &Ear::HearItemOnly});
  game::event().Add(event.id, {a, &Ear::Hear});
  game::event().Add(event, [this](int, int) { heard += std::to_string(game::event().CurrentId()); });
  game::event().Send(event, 6, 2);
  EXPECT_EQ(std::exchange(heard, ""), "6x2 6 a40120");

  // The delegate is built anew here, so removal has to match by receiver and method.
  game::event().Remove(event, {a, &Ear::HearItem});
  game::event().Remove(event, {a, &Ear::Hear});
  game::event().Send(event, 6, 2);
  EXPECT_EQ(heard, "6 40120");
}

TEST_F(EventBusTest, AddingAgainReplacesPriorityAndCount) {
  // Lower priorities go first: b at 0, c at 5, a at 6. Adding a again moves it to -1 with one call
  // left, so the next send uses up both a and b.
  Listen(a, 6);
  Listen(b, 0, 2);
  Listen(c, 5);
  EXPECT_EQ(Send(), "bca");
  Listen(a, -1, 1);
  EXPECT_EQ(Send(), "abc");
  EXPECT_EQ(Send(), "c");
  game::event().RemoveAll(c);
  // The emptied entry stays until the next send drops it.
  EXPECT_TRUE(game::event().GetEventEntry(kLevel));
  EXPECT_EQ(Send(), "");
  EXPECT_FALSE(game::event().GetEventEntry(kLevel));
}

TEST_F(EventBusTest, NobodyIsCalledTwiceOrAfterRemovalWhileTheListChanges) {
  Ear *early = NewEar("e"), *late = NewEar("l");
  for (Ear* ear : {a, b, c}) Listen(ear);
  // The send under way skips b, which was removed, and early, whose place has already been passed.
  // It still reaches late at priority 1, but does not call a again at its new priority 9.
  a->then = [&] {
    game::event().Remove(kLevel, {a, &Ear::Hear});
    Listen(a, 9);
    game::event().Remove(kLevel, {b, &Ear::Hear});
    Listen(early, -1);
    Listen(late, 1);
  };
  EXPECT_EQ(Send(), "acl");
  a->then = nullptr;
  EXPECT_EQ(Send(), "ecla");
}

TEST_F(EventBusTest, AOnceListenerRenewsItselfOnlyByRemovingItselfFirst) {
  // Removing first makes the new registration independent of the call being used up. b merely
  // replaces its own entry, which is then spent.
  a->then = [&] {
    game::event().RemoveAll(a);
    Listen(a, 0, 1);
  };
  b->then = [&] { Listen(b, 0, 1); };
  Listen(a, 0, 1);
  Listen(b, 0, 1);
  EXPECT_EQ(Send(), "ab");
  EXPECT_EQ(Send(), "a");
  game::event().Remove(kLevel, {a, &Ear::Hear});
  EXPECT_EQ(Send(), "");
}

TEST_F(EventBusTest, SendsNestAndTheBusMayBeClearedInsideOne) {
  Listen(a, 0, 1);
  Listen(b);
  Listen(c, 0, 1);
  b->then = [&] {
    // Dropped before the nested send, which would otherwise nest without end. The inner send uses
    // up c's one call, so the outer send has nothing left for c.
    b->then = nullptr;
    game::event().Send(kLevel, 8);
  };
  EXPECT_EQ(Send(), "abbc");

  Listen(c);
  b->then = [] { game::event().Clear(); };
  EXPECT_EQ(Send(), "b");
  EXPECT_TRUE(game::event().Entries().empty());
}

TEST_F(EventBusTest, AnErrorEndsTheSendAndKeepsTheListenersCount) {
  Listen(a, 0, 1);
  Listen(b);
  // Sending by typed key records the error and returns, while sending by bare id lets it through.
  // Neither goes on to b, and a keeps its single call.
  a->then = [] { throw std::runtime_error("burnt"); };
  EXPECT_EQ(Send(), "a");
  EXPECT_THAT(TakeFaults(), ElementsAre("send Error eventId:40005 p1:7 e:burnt "));
  EXPECT_THROW(game::event().Send(kLevel.id), std::runtime_error);
  a->then = nullptr;
  // The first "a" was left by the throwing send above.
  EXPECT_EQ(Send(), "aab");
}

TEST_F(EventBusTest, ASendWithoutTheValuesThatAListenerWantsFails) {
  game::event().Add(kLevel, {a, &Ear::HearItemOnly});
  EXPECT_THROW(game::event().Send(kLevel.id), engine::Error);
  game::event().Send(Core::EventKey<float>(kLevel.id), 1.5f);
  EXPECT_THAT(TakeFaults(), ElementsAre(StartsWith("send Error eventId:40005 p1:1.5 e:")));
  EXPECT_EQ(heard, "");
}

TEST_F(EventBusTest, AnEntitysListenersEndWithItUnlessItIsReusedFirst) {
  Core::EntityEx::AddEvent(a, kLevel, {a, &Ear::Hear});
  a->Destroy();
  // The pool hands the same object out again before any send has noticed its end, so the old
  // listener stays. After the second Destroy a send comes first and drops it.
  ASSERT_EQ(NewEar("again"), a);
  EXPECT_EQ(Send(), "again");
  a->Destroy();
  EXPECT_EQ(Send(), "");
  NewEar("too late");
  EXPECT_EQ(Send(), "");
}

TEST_F(EventBusTest, AListenerWithoutAnOwnerEndsWithItsReceiver) {
  auto ear = std::make_unique<Ear>();
  game::event().Add(kLevel, {ear.get(), &Ear::HearItemOnly});
  ear.reset();
  EXPECT_EQ(Send(), "");
  EXPECT_FALSE(game::event().GetEventEntry(kLevel));
}

}  // namespace
