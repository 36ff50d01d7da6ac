/*
 * Makes AttributeSystemTest known to the engine under its own name.
 */
#include "game/restaurant/attributes/AttributeSystemTest.h"

void RegisterGameRestaurantAttributes() { engine::Register<AttributeSystemTest>("AttributeSystemTest"); }
