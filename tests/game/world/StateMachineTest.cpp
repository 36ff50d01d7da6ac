/*
 * Checks when a state machine carries out a requested switch and what a reload clears. The states
 * write their enter, update and exit calls to one shared diary, whose lines the tests compare in
 * order. The fixture has already begun the machine, so the diary opens with "Awake enter".
 */
#include "game/world/StateMachine.h"

#include <gmock/gmock.h>

#include "engine/core/PerRun.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
  engine::List<std::string> lines;
};

class Noting : public OpenState {
 public:
  void DidEnter(State*) override { Note("enter"); }
  void Update(float) override { Note("update"); }
  void WillExit(State* next, bool) override { Note("exit to " + (next ? next->stateType() : "none")); }

 private:
  void Note(const std::string& what) { engine::PerRun<Diary>().lines.push_back(stateType() + " " + what); }
};
class Awake : public Noting {};
class Asleep : public Noting {};
class Stubborn : public Noting {
  bool IsValidNextState(State*) override { return false; }
};

class StateMachineTest : public EngineTest {
 protected:
  StateMachineTest() {
    engine::Register<Awake>("Awake");
    engine::Register<Asleep>("Asleep");
    engine::Register<Stubborn>("Stubborn");
    Load();
  }
  void Load() {
    machine->Reload({"Awake", "Asleep", "Stubborn"}, "Awake");
    machine->Begin();
  }
  // Empties the diary as it reads it, so a check sees only what was noted since the last take.
  static engine::List<std::string> TakeDiary() { return std::exchange(engine::PerRun<Diary>().lines, {}); }

  engine::Ref<StateMachine> machine = engine::Node::Create("owner")->AddComponent<StateMachine>();
};

TEST_F(StateMachineTest, ASwitchWaitsForTheStepAndIsJudgedByThePendingState) {
  EXPECT_THAT(TakeDiary(), ElementsAre("Awake enter"));
  machine->TryEnter("Asleep");
  // The pending Asleep lets this through; the pending Stubborn then refuses the next request, so
  // Stubborn stays the target and Asleep is never entered.
  machine->TryEnter("Stubborn");
  machine->TryEnter("Asleep");
  machine->paused = true;
  machine->OnUpdate();
  EXPECT_THAT(TakeDiary(), IsEmpty());

  machine->paused = false;
  machine->OnUpdate();
  EXPECT_THAT(TakeDiary(), ElementsAre("Awake update", "Awake exit to Stubborn", "Stubborn enter"));
}

TEST_F(StateMachineTest, AReusedMachineForgetsItsEarlierLife) {
  machine->TryEnter("Asleep");
  // Drops the first "Awake enter", so the one expected below must come from the second Load.
  TakeDiary();
  Load();
  machine->OnUpdate();
  machine->End(true);
  EXPECT_THAT(TakeDiary(), ElementsAre("Awake enter", "Awake update", "Awake exit to none"));
  EXPECT_EQ(machine->currentState(), nullptr);
}

}  // namespace
