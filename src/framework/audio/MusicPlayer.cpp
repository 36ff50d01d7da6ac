/*
 * Decides which of the enabled music players has the music channel. Players join a list sorted by
 * priority when enabled and leave it when disabled. The manager starts the highest looping player
 * when a piece ends, a player leaves or the channel is switched on. A player that occupies the
 * channel holds this back.
 */
#include "framework/audio/MusicPlayer.h"

#include "framework/audio/AudioManager.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"

using engine::Ref;

namespace {

Ref<Core::AudioCategory> MusicChannel() { return game::audio() ? game::audio()->Music() : nullptr; }

}  // namespace

void MusicPlayer::Describe(engine::Type<MusicPlayer>& type) {
  type.Base<Component>()
      .Field("type", &MusicPlayer::type)
      .Field("priority", &MusicPlayer::_priority)
      .Field("music", &MusicPlayer::music)
      .Field("fadeOut", &MusicPlayer::fadeOut)
      .Field("fadeIn", &MusicPlayer::fadeIn)
      .Field("loop", &MusicPlayer::loop)
      .Field("playOnShow", &MusicPlayer::_playOnShow)
      .Field("isOccupy", &MusicPlayer::_isOccupy)
      .Action("Play", &MusicPlayer::Play);
}

void MusicPlayer::PlayPiece(std::string name, float out, float in, bool loops, bool save) {
  if (!MusicChannel() || name.empty()) return;
  // IsPlaying compares this name with the channel's, so it must follow the piece really asked for,
  // even when that is not saved as the player's own.
  runtimeMusic = name;
  if (save) SetData(name, out, in, loops);
  // SetLoop comes first, because the channel applies it to the next sound alone. The last item in
  // the request is the completion callback, which brings control back to OnPlayStop.
  MusicChannel()->SetLoop(loops).Play(name, {out, in, {this, &MusicPlayer::OnPlayStop}});
  MusicPlayerManager::Instance().SetPlayingMusic(this);
}

void MusicPlayer::SetData(std::string name, float out, float in, bool loops) {
  music = std::move(name);
  fadeOut = out;
  fadeIn = in;
  loop = loops;
}

bool MusicPlayer::IsPlaying() const { return MusicChannel() && MusicChannel()->IsPlayingName(runtimeMusic); }

void MusicPlayer::OnPlayStop() {
  engine::Log::Debug("播放完成");
  // An occupying player keeps the channel even after its piece has ended, so no other is started.
  if (!_isOccupy) MusicPlayerManager::Instance().CheckPlay();
}

void MusicPlayer::OnEnable() {
  // Must come before the check, since SetPlayingMusic accepts listed players only.
  MusicPlayerManager::Instance().AddMusic(this);
  MusicPlayerManager::Instance().CheckPlayOnShow(this);
}

void MusicPlayer::OnDisable() { MusicPlayerManager::Instance().RemoveMusic(this); }

void MusicPlayerManager::OnAwake() {
  game::event().Add(Core::Event::EventId::AudioEnableChange, {this, &MusicPlayerManager::OnAudioEnableChange});
}

void MusicPlayerManager::OnDispose() {
  game::event().Remove(Core::Event::EventId::AudioEnableChange, {this, &MusicPlayerManager::OnAudioEnableChange});
}

void MusicPlayerManager::OnAudioEnableChange(int audioType, bool enable) {
  // Music that was asked for while the channel was off gets its chance here.
  if (enable && audioType == static_cast<int>(Core::EAudioType::Music)) CheckPlay();
}

void MusicPlayerManager::AddMusic(Ref<MusicPlayer> player) {
  // A player enabled twice still has one entry.
  if (!player || list.Contains(player)) return;
  list.push_back(player);
  SortMusicPlayers();
}

void MusicPlayerManager::RemoveMusic(Ref<MusicPlayer> player) {
  // The removed player can no longer be chosen, so the check finds the best of the rest.
  if (list.Remove(player)) CheckPlay();
}

void MusicPlayerManager::SortMusicPlayers() {
  // Ascending, so the highest priority stands last, where TopWith begins its search.
  list.Sort([](const auto& a, const auto& b) { return a->priority() < b->priority(); });
}

void MusicPlayerManager::CheckPlay() {
  // The playing test keeps a piece from starting over each time something calls for a check.
  if (const Ref<MusicPlayer> top = GetValidTopLoopPlayer(); top && !top->IsPlaying()) top->Play();
}

void MusicPlayerManager::CheckPlayOnShow(Ref<MusicPlayer> player) {
  if (!player || !player->playOnShow() || !player->IsEnabled()) return;
  const Ref<MusicPlayer> current = _curMusicPlayer;
  // With priority 5 playing, a new player of 2 waits, while one of 5 or more takes over. If the
  // current piece has ended, a lower priority may start too. An occupying player blocks them
  // whatever their priority.
  if (current && (IsHaveOccupyMusic() || (player->priority() < current->priority() && current->IsPlaying()))) return;
  player->Play();
}

void MusicPlayerManager::SetPlayingMusic(Ref<MusicPlayer> player) {
  if (list.Contains(player)) _curMusicPlayer = player;
}

Ref<MusicPlayer> MusicPlayerManager::GetValidTopLoopPlayer() const {
  // Null here makes CheckPlay do nothing while the channel is occupied.
  return IsHaveOccupyMusic() ? nullptr : TopWith(&MusicPlayer::Loop);
}

// Searches from the back for the first player with the trait. With priorities 1, 3 and 5, where 5
// does not loop, a search for Loop gives 3 if that one loops.
Ref<MusicPlayer> MusicPlayerManager::TopWith(bool (MusicPlayer::*trait)() const) const {
  const auto found =
      std::find_if(list.rbegin(), list.rend(), [trait](const auto& player) { return (*player.*trait)(); });
  return found == list.rend() ? nullptr : *found;
}
