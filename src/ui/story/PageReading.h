#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace Korvel {
struct StoryConfig;
}

// What a page that is written out beneath a speaker shows its reader, in a story and in a walkthrough's talk alike.
class PageReading {
 public:
  // Once a page's words are all out, taps wait this long to turn it. After a tap that showed the rest at once, the
  // second click of a quick pair would otherwise carry the player past words they never saw; after the typing ended
  // by itself, a tap that was already on its way to hurry the words would turn the page they were still reading.
  static constexpr double kHoldSeconds = 0.4;

  // The page's words are all out now, by a tap or by the typing's own end.
  void WrittenOut();
  // A tap now would turn the page before its words could be read.
  bool Holds() const;
  // The caret under the words shows once a tap turns the page: not while the words are still being typed or have only
  // just come out, nor when the page waits for a choice.
  static void ShowCaret(const engine::Ref<engine::Node>& caret, bool turnsOnTap, const Korvel::StoryConfig& page);

 private:
  double writtenOutAt = -1e9;  // real time at which the page's words were last all out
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
