#pragma once

namespace Korvel {
struct GuideConfig;
}

// What a lesson leads the player to do, for the lessons whose end can be seen in the game: one whose end the player
// has already reached by themselves is passed, rather than having them do it again.
namespace GuideGoals {

// The post that the walk to a post points at: the dining room's waiter.
constexpr int kFirstPost = 1;

// True when the guide leads to something that already holds.
bool IsReached(const Korvel::GuideConfig& guide);

// The step that a guide begins at, from its first or saved one: a line that asks for what the player has already done
// is passed, as is every line of a lesson on what they already know. 0 when nothing is left to say.
int FirstStepToSay(int stepId);

}  // namespace GuideGoals
