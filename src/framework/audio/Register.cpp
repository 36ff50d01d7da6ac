/*
 * Registers the audio types with the engine by name; two of the names leave out their C++
 * namespace.
 */
#include "framework/audio/AudioPlayer.h"
#include "framework/audio/MusicPlayer.h"

void RegisterFrameworkAudio() {
  engine::Register<Core::AudioManager>("Core.AudioManager");
  engine::Register<GameLogic::AudioPlayer>("AudioPlayer");
  engine::Register<GameLogic::IAudioPlayer>("IAudioPlayer");
  engine::Register<MusicPlayer>("MusicPlayer");
}
