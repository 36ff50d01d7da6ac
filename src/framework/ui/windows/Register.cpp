/*
 * Ties the sample view class to its name for templates.
 */
#include "framework/ui/windows/TestWindow.h"

void RegisterFrameworkUiWindows() { engine::Register<TestUI>("TestUI"); }
