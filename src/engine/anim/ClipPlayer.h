#pragma once

#include <deque>

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {

// One clip as one player plays it.
class ClipState {
 public:
  explicit ClipState(const Clip& clip);

  const Clip& GetClip() const { return *clip_; }
  const std::string& Name() const { return clip_->name; }
  float Length() const { return clip_->length; }
  bool IsPlaying() const { return playing_; }
  int Layer() const { return layer_; }

  WrapMode GetWrapMode() const { return playhead_.wrap; }
  void SetWrapMode(WrapMode wrap) { playhead_.wrap = wrap == WrapMode::Default ? clip_->wrap : wrap; }
  // 0 at the start, 1 at the end of the first pass. Setting it skips the events in between.
  float NormalizedTime() const { return static_cast<float>(playhead_.Passes()); }
  void SetNormalizedTime(float passes);

  // Negative plays backward, from wherever the state is.
  float speed = 1;

 private:
  friend class ClipPlayer;

  const Clip* clip_;
  Playhead playhead_;
  int layer_ = 0;
  bool playing_ = false;
  float fadeLeft_ = 0;  // seconds until it has taken over
  int jumps_ = 0;       // tells a step that an event has moved or stopped the state under it
};

// Plays clips on its node: <ClipPlayer clips="A_Open A_Close" autoPlay="true"/>. Each event of a clip calls the action
// of its name on the node's components, then `onEvent`. Disabling the player pauses it; deactivating the node stops it.
class ClipPlayer : public Component {
 public:
  static void Describe(Type<ClipPlayer>& type);

  // One for each clip, in their order. The first is the default, which an empty name stands for.
  std::deque<ClipState>& States();
  // Null when the player has no such clip.
  ClipState* Find(std::string_view name = {});
  // 0 when the player has no such clip.
  float Length(std::string_view name = {});

  // Plays a clip, from its start unless it is playing already, and stops the others of the layer. The nodes take its
  // pose at once. False when the player has no such clip.
  bool Play(std::string_view name = {}, int layer = 0);
  // As Play, but the nodes glide from how they are into the clip.
  bool CrossFade(std::string_view name, float seconds, int layer = 0);
  // Plays from the start in any case; also an action for templates.
  void Restart(std::string name = {});
  // Stops every clip and rewinds it. The nodes stay as they are.
  void Stop();
  // Puts every clip back to its start.
  void Rewind();
  // Poses the nodes as a clip has them at a share of its length, without playing it.
  void Sample(std::string_view name = {}, float share = 0);
  // With the empty name: whether any clip is.
  bool IsPlaying(std::string_view name = {});

  // Moves the clips on by hand; the player does this itself every frame.
  void Advance(float seconds);

  List<std::string> clips;
  // Plays the default clip whenever the player is enabled with nothing playing.
  bool autoPlay = false;
  // Of all its clips together.
  float speed = 1;
  Signal<const AnimationEvent&> onEvent;
  // With the clip's name, at the end of each pass.
  Event<std::string> onComplete;

 protected:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  // The state that is playing on a layer, or null.
  ClipState* PlayingOn(int layer);
  static bool IsFadingIn(const ClipState& state) { return state.fadeLeft_ > 0; }
  void Pose(ClipState& state, float seconds);

 private:
  void Step();
  void Advance(ClipState& state, float seconds);
  void Raise(const AnimationEvent& event);
  static void Halt(ClipState& state);

  std::deque<ClipState> states_;
};

}  // namespace engine
