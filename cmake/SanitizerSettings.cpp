// Linked into every program of the sanitizer build, so that the leak check reports our own leaks alone.

#include <cstdlib>

// Fontconfig links its data by offsets, which the check cannot follow; SDL leaves a buffer of D-Bus behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\n"; }

// The graphics driver keeps memory in its globals, which would look lost once the driver is unloaded.
extern "C" int dlclose(void*) { return 0; }

namespace {

// Software OpenGL built from its shader cache on disk leaves the leak check's thread tracer a thread-local block that
// it cannot read, and the check dies as the program ends. Compiled afresh, the shaders leave none, and a run no longer
// depends on what earlier runs left in the cache.
const bool kNoShaderCache = setenv("MESA_SHADER_CACHE_DISABLE", "true", 0) == 0;

}  // namespace
