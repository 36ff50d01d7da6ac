/*
 * Registers the debug command panel with the engine under its class name.
 */
#include "ui/home/debug/GMPanel.h"

void RegisterUiHomeDebug() { engine::Register<GMPanel>("GMPanel"); }
