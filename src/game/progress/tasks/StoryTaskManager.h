#pragma once

#include <optional>

#include "data/config/rows/StoryRows.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/SingletonBase.h"

class GuideRole;
namespace Korvel {
struct TaskConfig;
}

// The guide character who hands out the story tasks, and the dialogues before and after each. Which task is in hand is
// TaskManager's business.
class StoryTaskManager : public SingletonBase<StoryTaskManager> {
 public:
  // Makes the character, hidden until the first walk. With guides switched off there is none, and no story goes on.
  void Init();
  void OnUpdate(float dt);

  // A tap on her bubble asks for her words before a task that is done already, at once rather than at the next calm
  // moment, once she stands at its spot with the home screen alone. False when they cannot come now.
  bool TellStartNow();
  // The same tap, when her words cannot come at once (she is on her way, a panel or a guide of hers is up): she sets
  // off to the task's spot if she has yet to, and her words come as soon as nothing holds them, without the wait for a
  // calm moment that her words that come by themselves keep. The tap asked for them; the ask lapses after a while.
  void AskForStart();
  // A tap asked for her words before the task in hand, and they are still to come.
  bool IsStartAsked() const;
  static constexpr double kAskHoldsSeconds = 20;
  // Shows the character and walks to {x, y}.
  void GuideRoleMove(const engine::List<float>& pos);
  // The same for a task that she has told already, as the game starts: the player left her standing at its spot, so
  // she is there at once, and the words at its end are told there rather than where she would come in from.
  void GuideRoleBack(const engine::List<float>& pos);
  // Glides the camera to the character and plays the dialogue. A story without pages takes effect at once.
  void OnOpenTaskStory(int storyId);
  // The camera has arrived. A panel opened during the glide would lie under the story and under the guide that may
  // follow it, and a guide that runs would cover the story, so the story then waits for the home screen alone. So it
  // does while the plot panel tells another conversation, which taking the panel over would cut short.
  void OnLookMoveEnd();
  // Tells the end story of a task that was done before its start story was told, as the same talk: it goes on from
  // her last words in the next frame, where she stands, with no glide, so that no moment of a free screen lies between
  // them to take a tap.
  void ContinueWithEndStory();
  // The start story `storyId` has been told to its end with the task done already: its remark that says so, if it had
  // one, has been heard, and the next such remark is another.
  void OnDoneAlreadyTold(int storyId);
  // Her words name the thing to do in colour, in every language: a page that does so asks for a step.
  static bool AsksForAStep(const Korvel::StoryConfig& page);
  // The words before a task done ahead of her are told short: without the pages that ask for it.
  void LeaveOutTheAsk();

  engine::Ref<GuideRole> guideRole;
  engine::List<engine::Ptr<const Korvel::StoryConfig>> storyConfigs;  // the pages of the story being shown
  engine::Vec2 mPos{};                                                // where the character was last sent
  int gliding = 0;                                                    // the story whose glide is under way
  Korvel::StoryConfig doneAlready;                                    // the page that says so, of the story told
  std::optional<engine::Vec3> openingWalk;  // while the view follows her walk in: where it last looked, once it has
  int askedTask = 0;                        // the task whose words a tap asked for, and when (real time)
  double askedAt = 0;

 private:
  void LoadGuidePerson();
  // No story task has been told yet: the restaurant has just opened.
  static bool IsOpening();
  // While she walks in at the opening, the view goes with her.
  void FollowOpeningWalk();
  // The words before a task that the player has already done say so after the task's own words, rather than ask for
  // it as if it were still to do.
  void SayIfDoneAlready(int storyId);
  // A task to reach the next level, while every score already meets that level's mark.
  static bool IsItsLevelDue(const Korvel::TaskConfig& task);
  // Her words before such a task say that the level is there to take, in place of what to do for it.
  void SayTheLevelIsDue(int storyId);
  void CheckAddStoryTask();
  // While the plot panel is up: whether its pages are not this story's, but a guide's story, say, or a guest's.
  bool IsPlotPanelTellingAnother() const;
};
