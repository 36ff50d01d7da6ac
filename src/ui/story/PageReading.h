#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace Korvel {
struct StoryConfig;
}

// What a page that is written out beneath a speaker shows its reader, in a story and in a walkthrough's talk alike.
class PageReading {
 public:
  // After a tap has shown the rest of a page at once, taps wait this long to turn it: the second click of a quick pair
  // would otherwise carry the player past words they never saw.
  static constexpr double kHoldSeconds = 0.4;

  void Hurry();
  // A tap now would turn the page before its words could be read.
  bool Holds() const;
  // The caret under the words shows once they are all written out and a tap turns the page, not while they are still
  // being typed, nor when the page waits for a choice.
  static void ShowCaret(const engine::Ref<engine::Node>& caret, bool isWrittenOut, const Korvel::StoryConfig& page);

 private:
  double hurriedAt = -1e9;  // real time of the tap that last finished the typing
};

// Writes a page out letter by letter at a pace that time sets, not frames: a slow frame writes the letters that its
// time holds, so that a busy machine types as fast as an idle one. A tag that colours a word comes in one step.
class PageTyping {
 public:
  // The first letter of a page comes at once.
  void Restart() { due_ = 0; }
  // How much of `text` shows once `seconds` more have gone by, `shown` bytes of it showing now, at `letterSeconds` for
  // each letter.
  size_t Type(std::string_view text, size_t shown, double seconds, double letterSeconds);

 private:
  double due_ = 0;  // seconds until the next letter; at most zero when it is owed
};
