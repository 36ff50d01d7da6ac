#pragma once

#include "data/save/sections/GuideGameData.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Korvel {
struct GuideStepConfig;
}
namespace engine {
class Component;
}

namespace Core {

class GuideView;
using GuideStepRow = engine::Ptr<const Korvel::GuideStepConfig>;

// How the player completes a step (`actionType`); 2 means the step is done as soon as it shows.
enum class EGuideClickType { TargetAction = 0, TapScreen = 1 };
inline constexpr int kGuideDoneWhenShown = 2;

// When a step that the player has done gives way to the next (`endType`).
enum class EGuideEndType { TargetShow = 1, ExecuteToFinish = 2, Event = 3, Message = 4 };

// The hole cut into the mask around a step's target (`maskType`).
enum class EGuideShape { None = -1, Circle = 0, Rect = 1 };

// The step of the running guide. There is one, refilled from each step's row: it waits the step's delay, hands itself
// to the overlay, hears the events that can end it, and asks the guide manager to end it by its end rule.
class GuideStep : public engine::Object {
 public:
  // Above 0 while a step runs, 0 when no guide runs, -1 between a step's end and the next one's start.
  bool IsValid() const { return id > 0; }
  // Entered, and still waiting out its delay before it shows.
  bool IsWaiting() const { return shown.IsRunning(); }

  // Starts step `stepId`, followed by `nextId` (-1 for none): its events at once, its overlay after its delay.
  void Enter(int stepId, int nextId);
  // The player did what the step asks; the step ends now or when its end rule is met.
  void DoneStep();
  // Finds the target by name and draws the step over it.
  void ShowUI();
  // Cuts the wait short: a tap that the overlay held back meanwhile is answered by the step itself.
  void ShowNow();
  // The step is over; it keeps its rows, so that the guide can go on from it.
  void End();
  // Back to idle at the end of the guide.
  void Dispose();

  int id = 0;
  GuideStepRow cfg;
  GuideStepRow nextCfg;  // the step that follows, or null
  EGuideStepState state = EGuideStepState::None;
  bool isForce = false;
  bool isShowFinger = false;
  bool isShowBtnScreen = false;
  engine::Ref<GuideView> ui;
  engine::Ref<engine::Component> target;

 private:
  void AddEvents();
  void RemoveEvents();
  // Shows the step after its delay.
  void Play();
  engine::Routine ShowAfterDelay();
  void OnEndEvent();

  int listenedEvent = 0;        // the end event being heard, or 0
  engine::RoutineHandle shown;  // the wait before the overlay; stopped when the step ends first
};

}  // namespace Core
