#pragma once

// Whether an unlock condition is reached. Kinds: 1 player level, 2 staff score, 3 conquered street squares, 4 an open
// feature (the target is its id); any other kind measures 0.
class ConditionUtil {
 public:
  static bool IsReach(int conditionType, int targetValue);
  static int GetValue(int conditionType, int targetValue);
  static int GetWorkerPower();
  static int GetAreaCount();
};
