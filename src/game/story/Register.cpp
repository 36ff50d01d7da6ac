/*
 * Makes TestStory known to the engine under its own name.
 */
#include "game/story/TestStory.h"

void RegisterGameStory() { engine::Register<TestStory>("TestStory"); }
