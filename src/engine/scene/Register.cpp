/*
 * Registers RectTransform with the engine under its own name.
 */
#include "engine/scene/RectTransform.h"

void RegisterEngineScene() { engine::Register<engine::RectTransform>("RectTransform"); }
