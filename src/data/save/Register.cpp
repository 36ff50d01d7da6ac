/*
 * Registers `GameDataManager` with the engine by name, once `RegisterDataSave` is called.
 */
#include "data/save/GameDataManager.h"

void RegisterDataSave() { engine::Register<GameDataManager>("GameDataManager"); }
