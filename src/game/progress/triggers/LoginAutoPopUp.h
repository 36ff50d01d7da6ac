#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "framework/core/flow/TaskQueue.h"
#include "framework/ui/panels/UIManager.h"

// A panel that waits its turn, and holds the queue until it is closed.
class WindowQueue : public Core::TaskQueue::ITaskQueue {
 public:
  std::string panelName;
  Korvel::ShowOptions options;

 private:
  void OnAddEvents() override;
  void OnPlay() override;
  void OnClosePanel(std::string closedName);
};

// A guide that waits its turn, and holds the queue until it ends. One that does not start holds nothing up.
class GuideTaskQueue : public Core::TaskQueue::ITaskQueue {
 public:
  int guideId = 0;
  int stepId = 0;
  bool isInterrupt = false;

 private:
  void OnAddEvents() override;
  void OnPlay() override;
  void OnGuideEnd(int endedId);
};

// Marks a node for queued stories. It does nothing, since stories are played by guides.
class StoryTaskQueue : public engine::Component {};

// What greets the player on the home screen, one after the other: the offline earnings, then an unfinished guide, then
// the other windows that the start brings, in the order they came.
class LoginAutoPopUp : public Core::IFrameworkModule {
 public:
  // Queues what is due and plays the first.
  void Play();
  // Only queues.
  void OnAddAutoPopUp();
  void Add(engine::Ref<Core::TaskQueue::ITaskQueue> task);
  // A window that comes by itself, such as a contest's end: before the greeting has played, and while any of its
  // windows waits, it takes its turn behind them, so that no window covers another; else it shows at once.
  void ShowInTurn(const std::string& panelName, Korvel::ShowOptions options = {});

 protected:
  void OnDispose() override;

 private:
  void AddWindowAutoOpen();
  void AddGuideTask();
  engine::Ref<WindowQueue> MakeWindow(const std::string& panelName, Korvel::ShowOptions options);

  bool hasPlayed_ = false;
  std::vector<engine::Ref<WindowQueue>> early_;  // came before the greeting played, in order
};
