// Linked into every program of the sanitizer build, so that the leak check reports our own leaks alone.

// Fontconfig links its data by offsets, which the check cannot follow; SDL leaves a buffer of D-Bus behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\n"; }

// The graphics driver keeps memory in its globals, which would look lost once the driver is unloaded.
extern "C" int dlclose(void*) { return 0; }
