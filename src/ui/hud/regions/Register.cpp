/*
 * Registers the locked region's HUD item with the engine by class name.
 */
#include "ui/hud/regions/RegionLockTipsHud.h"

void RegisterUiHudRegions() { engine::Register<RegionLockTipsHud>("RegionLockTipsHud"); }
