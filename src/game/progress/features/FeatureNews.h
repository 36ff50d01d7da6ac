#pragma once

// Both keepers of the features announce an opening with FuncOpen: at a level both in the same moment, and after a
// story task the saved keeper first and the other once the end story has been told. Whatever acts on an opening (a
// guide, a window, a button, a pop-up) acts on the first word of it and lets the echo pass; what only reads the flags
// again may take both.
class FeatureNews {
 public:
  // Sends FuncOpen with the feature's row id; `isEcho` when the other keeper has announced this opening already.
  static void Announce(int featureId, bool isEcho);
  // True while the FuncOpen being sent repeats an opening that was announced before.
  static bool IsEcho() { return echo; }

 private:
  static inline bool echo = false;
};
