/*
 * Ties the font manager class to its registered name.
 */
#include "framework/ui/fonts/FontManager.h"

using engine::Register;

void RegisterFrameworkUiFonts() { Register<FontManager>("FontManager"); }
