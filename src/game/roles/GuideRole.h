#pragma once

#include "game/roles/RoleBase.h"

class ChatHudItem;
class TaskChatHudItem;

// Nonna Rosa, who walks the player through the story's tasks.
class GuideRole : public RoleBase {
 public:
  void OnUpdate() override;

  // Earlier bubbles stay until their own time is up.
  void Talk(float talkTime, const std::string& talkStr);
  // Shows the current story task in her bubble.
  void StoryTalk();
  void HideStoryTalk();
  void PlayHappy();
  // Ends the cheering and the bubble in a moment.
  void OnRoutineHidePlayHappy();
  bool IsHappyPlay() const { return _isHappyPlay; }

 protected:
  void InitStateMachine() override {}

 private:
  engine::Routine AddStoryReward();

  engine::Lease<TaskChatHudItem> _taskChatHudItem;
  engine::Lease<ChatHudItem> _chatHudItem;
  bool _isHappyPlay = false;
  engine::Vec2 _fixedPos{-8.1f, -5.95f};
  engine::RoutineHandle storyReward_;
};
