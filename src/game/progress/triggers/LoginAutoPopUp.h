#pragma once

#include "engine/scene/Node.h"
#include "framework/core/flow/TaskQueue.h"

// A panel that waits its turn, and holds the queue until it is closed.
class WindowQueue : public Core::TaskQueue::ITaskQueue {
 public:
  std::string panelName;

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

// What greets the player on the home screen, one after the other: the offline earnings, then an unfinished guide.
class LoginAutoPopUp : public Core::IFrameworkModule {
 public:
  // Queues what is due and plays the first.
  void Play();
  // Only queues.
  void OnAddAutoPopUp();
  void Add(engine::Ref<Core::TaskQueue::ITaskQueue> task);

 private:
  void AddWindowAutoOpen();
  void AddGuideTask();
};
