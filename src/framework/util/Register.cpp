/*
 * Registers the screen manager and the timer with the engine by name.
 */
#include "framework/util/ScreenManager.h"
#include "framework/util/Timer.h"

void RegisterFrameworkUtil() {
  engine::Register<Korvel::ScreenManager>("ScreenManager");
  engine::Register<Korvel::Timer>("Timer");
}
