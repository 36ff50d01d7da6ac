/*
 * Runs the clips of one node, at most one on each layer. While the player is enabled, the loop
 * calls Step, which advances each playing state, poses the nodes and then raises the events that
 * were passed. Those events may run any code, including code that stops, moves or destroys what is
 * being stepped. Each seek therefore raises the state's jump count, and the stepping code compares
 * counts and checks that the player is alive before going on.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/Loop.h"
#include "engine/scene/Node.h"

namespace engine {

ClipState::ClipState(const Clip& clip) : clip_(&clip) { playhead_.wrap = clip.wrap; }

void ClipState::SetNormalizedTime(float passes) {
  playhead_.Seek(std::isfinite(passes) ? passes : 0);
  ++jumps_;
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
  type.Base<Component>()
      .Required("clips", &ClipPlayer::clips)
      .Field("autoPlay", &ClipPlayer::autoPlay)
      .Field("speed", &ClipPlayer::speed)
      .Field("onComplete", &ClipPlayer::onComplete)
      .Action("Restart", &ClipPlayer::Restart)
      .Action("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::OnLoaded() {
  // Clip::Apply passes over a missing node in silence, so a wrong name has to be caught here.
  // Calling States also reports unknown clips at load.
  for (const ClipState& state : States()) {
    for (const ClipTrack& track : state.GetClip().tracks) {
      if (!track.FindNode(GetNode())) throw Error(fmt::format("clip '{}' needs a node '{}'", state.Name(), track.node));
    }
  }
}

void ClipPlayer::OnEnable() {
  Loop::On(Phase::Animation).Add({this, &ClipPlayer::Step});
  // A player that was merely paused still has its state playing and resumes where it was.
  if (autoPlay && !IsPlaying()) Play();
}

void ClipPlayer::OnDisable() {
  Loop::On(Phase::Animation).Remove({this, &ClipPlayer::Step});
  if (!GetNode().IsActiveInHierarchy()) Stop();
}

std::deque<ClipState>& ClipPlayer::States() {
  // Makes states only for names beyond those already made, so clips appended later are picked up,
  // while renaming an earlier entry has no effect. A deque keeps pointers to the existing states
  // valid as it grows.
  while (states_.size() < clips.size()) {
    const std::string& name = clips[states_.size()];
    const Clip* clip = Clip::Find(name);
    if (!clip) throw Error(fmt::format("unknown clip '{}'", name));
    states_.emplace_back(*clip);
  }
  return states_;
}

ClipState* ClipPlayer::Find(std::string_view name) {
  for (ClipState& state : States()) {
    if (name.empty() || state.Name() == name) return &state;
  }
  return nullptr;
}

ClipState* ClipPlayer::PlayingOn(int layer) {
  for (ClipState& state : states_) {
    if (state.playing_ && state.layer_ == layer) return &state;
  }
  return nullptr;
}

float ClipPlayer::Length(std::string_view name) {
  const ClipState* state = Find(name);
  return state ? state->Length() : 0;
}

bool ClipPlayer::IsPlaying(std::string_view name) {
  return std::ranges::any_of(
      states_, [&](const ClipState& state) { return state.playing_ && (name.empty() || state.Name() == name); });
}

bool ClipPlayer::Play(std::string_view name, int layer) { return CrossFade(name, 0, layer); }

bool ClipPlayer::CrossFade(std::string_view name, float seconds, int layer) {
  ClipState* state = Find(name);
  if (!state) return false;
  // The state itself is exempt, so playing a running clip again does not rewind it.
  if (ClipState* previous = PlayingOn(layer); previous && previous != state) Halt(*previous);
  // A clamped state still counts as playing after its end and would otherwise stay stuck there.
  if (state->playhead_.HasEnded()) state->SetNormalizedTime(0);
  state->layer_ = layer;
  state->playing_ = true;
  state->fadeLeft_ = seconds;
  // With no fade this shows the full pose now; with one the weight is 0 and the nodes stay put
  // until the next step.
  Pose(*state, 0);
  return true;
}

void ClipPlayer::Restart(std::string name) {
  if (ClipState* state = Find(name)) state->SetNormalizedTime(0);
  Play(name);
}

void ClipPlayer::Halt(ClipState& state) {
  state.playing_ = false;
  // Also raises the jump count, which makes a step under way drop the state's remaining events.
  state.SetNormalizedTime(0);
}

void ClipPlayer::Stop() {
  for (ClipState& state : states_) Halt(state);
}

void ClipPlayer::Rewind() {
  for (ClipState& state : states_) state.SetNormalizedTime(0);
}

void ClipPlayer::Sample(std::string_view name, float share) {
  if (const ClipState* state = Find(name)) state->GetClip().Apply(GetNode(), share);
}

void ClipPlayer::Step() {
  if (IsActiveAndEnabled()) Advance(Time::DeltaTime());
}

void ClipPlayer::Advance(float seconds) {
  // Chosen first, so that a clip which an event starts waits for the next frame.
  std::vector<std::pair<ClipState*, int>> playing;
  for (ClipState& state : states_) {
    if (state.playing_) playing.emplace_back(&state, state.jumps_);
  }
  const Ref<ClipPlayer> self = this;
  for (const auto& [state, jumps] : playing) {
    // `self` goes first, since the states die with the player. A changed count means an earlier
    // clip's event has stopped or moved this one.
    if (self && state->jumps_ == jumps) Advance(*state, seconds * speed);
  }
}

void ClipPlayer::Advance(ClipState& state, float seconds) {
  const Ref<ClipPlayer> self = this;
  const int jumps = state.jumps_;
  // The playhead counts in passes: 0.1 seconds at speed 2 on a 0.4 second clip moves it by 0.5.
  const auto passed = state.playhead_.Advance(seconds * state.speed / state.Length(), state.GetClip().events);
  // Playing backward uses up the fade as well. The state's own speed does not affect it.
  Pose(state, std::abs(seconds));
  for (const AnimationEvent* event : passed) {
    if (!self || state.jumps_ != jumps) return;
    // Halted before onComplete, so that a listener finds the clip stopped and can start it again.
    if (event == Playhead::kEnd && state.GetWrapMode() == WrapMode::Once) Halt(state);
    Guard("Clip event", [&] { event ? Raise(*event) : onComplete.Invoke(state.Name()); });
  }
}

// The weight is the part of the remaining gap to close in this step. A 0.4 second fade in steps of
// 0.1 uses 1/4, 1/3, 1/2 and 1, which adds up to an even glide.
void ClipPlayer::Pose(ClipState& state, float seconds) {
  const float weight = state.fadeLeft_ > seconds ? seconds / state.fadeLeft_ : 1;
  state.fadeLeft_ -= seconds;
  state.GetClip().Apply(GetNode(), state.playhead_.Share(), weight);
}

void ClipPlayer::Raise(const AnimationEvent& event) {
  // Collected before any is called, since an action may change the node's components.
  List<AuthoredAction> actions;
  for (const auto& component : GetNode().Components()) {
    const TypeInfo* type = TypeOfObject(*component);
    if (type && type->FindAction(event.name)) actions.push_back({component.get(), event.name});
  }
  // A copy, so that the listeners can still be called if an action destroys the player.
  const Signal<const AnimationEvent&> listeners = onEvent;
  InvokeActions(std::move(actions), event);
  listeners.Invoke(event);
}

}  // namespace engine
