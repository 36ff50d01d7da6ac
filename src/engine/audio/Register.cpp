/*
 * Makes AudioSource known to the engine under its own name.
 */
#include "engine/audio/AudioSource.h"

void RegisterEngineAudio() { engine::Register<engine::AudioSource>("AudioSource"); }
