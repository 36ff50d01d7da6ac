#pragma once

#include "engine/scene/Node.h"
#include "framework/core/singletons/SingletonBase.h"

// The background music of the scene or panel that it sits on. Of the enabled players, the highest one is heard.
class MusicPlayer : public engine::Component {
 public:
  enum class MusicPriority { Default = 0, SceneMusic = 10, WindowMusic = 20, UIMusic = 30, EventMusic = 40 };

  static void Describe(engine::Type<MusicPlayer>& type);

  // Its own piece.
  void Play() { PlayPiece(music, fadeOut, fadeIn, loop, false); }
  // With `save`, the piece becomes its own.
  void PlayPiece(std::string name, float fadeOut, float fadeIn, bool loop, bool save = true);
  void SetData(std::string name, float fadeOut, float fadeIn, bool loop);
  // While any player occupies the music, no other is started.
  void SetOccupy(bool isOccupy) { _isOccupy = isOccupy; }
  bool IsPlaying() const;
  void OnPlayStop();

  int priority() const { return _priority + static_cast<int>(type) * 1000; }
  bool Loop() const { return loop; }
  bool playOnShow() const { return _playOnShow; }
  bool isOccupy() const { return _isOccupy; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  MusicPriority type = MusicPriority::Default;
  int _priority = 0;
  std::string music = "M_main";
  float fadeOut = 0.3f;
  float fadeIn = 0.3f;
  bool loop = true;
  bool _playOnShow = true;
  bool _isOccupy = false;
  std::string runtimeMusic;
};
ENGINE_ENUM_NAMES(MusicPlayer::MusicPriority, Default, SceneMusic, WindowMusic, UIMusic, EventMusic)

// Keeps the enabled music players by rising priority, and starts the right one when the top changes or a piece ends.
class MusicPlayerManager : public SingletonBase<MusicPlayerManager> {
 public:
  void AddMusic(engine::Ref<MusicPlayer> player);
  void RemoveMusic(engine::Ref<MusicPlayer> player);
  // Starts the highest looping player, unless it is playing or the music is occupied.
  void CheckPlay();
  void CheckPlayOnShow(engine::Ref<MusicPlayer> player);
  void SetPlayingMusic(engine::Ref<MusicPlayer> player);
  void SortMusicPlayers();

  engine::Ref<MusicPlayer> CurMusicPlayer() const { return _curMusicPlayer; }
  engine::Ref<MusicPlayer> GetValidTopLoopPlayer() const;
  engine::Ref<MusicPlayer> GetOccupyMusic() const { return TopWith(&MusicPlayer::isOccupy); }
  bool IsHaveOccupyMusic() const { return static_cast<bool>(GetOccupyMusic()); }
  bool IsTopPlayer(engine::Ref<MusicPlayer> player) const { return !list.empty() && list.back() == player; }

  void OnAwake() override;

 private:
  void OnDispose() override;
  void OnAudioEnableChange(int audioType, bool enable);
  engine::Ref<MusicPlayer> TopWith(bool (MusicPlayer::*trait)() const) const;

  engine::Ref<MusicPlayer> _curMusicPlayer;
  engine::List<engine::Ref<MusicPlayer>> list;
};
