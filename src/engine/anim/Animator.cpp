/*
 * Plays the clips of a player as named states, addressed by hash, so that a layer stays in a state
 * after its clip has ended. PlayState, CrossFadeTo and SetTrigger all end in
 * ClipPlayer::CrossFade, which halts the layer's previous state and poses the new one at once.
 * Awake hooks OnStateEnded to onComplete, and that enters whatever `next` names for the finished
 * state, on the same layer.
 */
#include "engine/anim/Animator.h"

namespace engine {

void Animator::Describe(Type<Animator>& type) {
  type.Base<ClipPlayer>().Field("next", &Animator::next).Action("SetTrigger", &Animator::SetTrigger);
}

int Animator::StringToHash(std::string_view name) {
  uint32_t hash = 2166136261;  // FNV-1a
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
  return hash == 0 ? 1 : static_cast<int>(hash);
}

Animator::Animator() { autoPlay = true; }

void Animator::Awake() {
  onComplete.Add({this, &Animator::OnStateEnded});
  // A Once state would be halted at its end and leave its layer empty; clamped, it still counts as
  // playing.
  for (ClipState& state : States()) {
    if (state.GetWrapMode() == WrapMode::Once) state.SetWrapMode(WrapMode::ClampForever);
  }
}

ClipState* Animator::FindState(int hash) {
  for (ClipState& state : States()) {
    if (StringToHash(state.Name()) == hash) return &state;
  }
  return nullptr;
}

bool Animator::PlayState(int hash, int layer, float normalizedTime) {
  return CrossFadeTo(hash, 0, layer, normalizedTime);
}

bool Animator::CrossFadeTo(int hash, float duration, int layer, float normalizedTime) {
  ClipState* state = FindState(hash);
  if (!state) return false;
  const ClipState* present = PlayingOn(layer);
  // Must come before CrossFade, which poses the nodes from the playhead.
  if (std::isfinite(normalizedTime)) state->SetNormalizedTime(normalizedTime);
  // A duration of 0.25 out of a 2 second state fades for 0.5 seconds.
  return CrossFade(state->Name(), present ? duration * present->Length() : 0, layer);
}

void Animator::SetTrigger(std::string name) {
  if (!IsPlaying(name)) PlayState(StringToHash(name));
}

int Animator::CurrentStateHash(int layer) {
  const ClipState* state = PlayingOn(layer);
  return state ? StringToHash(state->Name()) : 0;
}

int Animator::NextStateHash(int layer) {
  const ClipState* state = PlayingOn(layer);
  // CrossFade halts the old state at once, so during a fade this equals CurrentStateHash.
  return state && IsFadingIn(*state) ? StringToHash(state->Name()) : 0;
}

void Animator::OnStateEnded(const std::string& name) {
  if (const std::string* following = next.Find(name)) PlayState(StringToHash(*following), Find(name)->Layer());
}

}  // namespace engine
