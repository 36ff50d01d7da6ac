#pragma once

#include "engine/anim/ClipPlayer.h"

namespace engine {

// A clip player that is always in a state: its clips are the states, the first is entered on enabling, and each holds
// its last pose. <Animator clips="idle jump"><next key="jump" value="idle"/></Animator> lets one lead to another.
class Animator : public ClipPlayer {
 public:
  static void Describe(Type<Animator>& type);

  // Names a state by a number, which is never 0.
  static int StringToHash(std::string_view name);

  Animator();

  // Enters a state at a share of its length. False when there is no such state.
  bool PlayState(int hash, int layer = 0, float normalizedTime = 0);
  // `duration` is a share of the present state's length. A `normalizedTime` that is not finite lets a state that is
  // playing run on, and starts any other from its beginning.
  bool CrossFadeTo(int hash, float duration, int layer = 0,
                   float normalizedTime = -std::numeric_limits<float>::infinity());
  // Enters the state of that name, unless it is the present one.
  void SetTrigger(std::string name);

  // The state that a layer is in; 0 when it is in none.
  int CurrentStateHash(int layer = 0);
  // The state that a layer is fading into; 0 when no fade is under way.
  int NextStateHash(int layer = 0);

  // The state that follows when another has ended.
  OrderedMap<std::string, std::string> next;

 protected:
  void Awake() override;

 private:
  ClipState* FindState(int hash);
  void OnStateEnded(const std::string& name);
};

}  // namespace engine
