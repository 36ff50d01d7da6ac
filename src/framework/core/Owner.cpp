/*
 * Takes the object's life and, if it has one, its nil test; a null object leaves both empty.
 */
#include "framework/core/Owner.h"

namespace Core {

Owner::Owner(const engine::Object* object)
    : life_(object ? object->GetLife() : engine::Life()), nullable_(dynamic_cast<const IObjectNull*>(object)) {}

}  // namespace Core
