/*
 * Exposes a story id and a step id as fields, and an action that plays the story from them through
 * StoryManager.
 */
#include "game/story/TestStory.h"

#include "game/story/StoryManager.h"

void TestStory::Describe(engine::Type<TestStory>& type) {
  type.Base<Component>()
      .Field("storyId", &TestStory::storyId)
      .Field("stepId", &TestStory::stepId)
      .Action("Play", &TestStory::Play);
}

void TestStory::Play() { StoryManager::Instance().Play(storyId, stepId); }
