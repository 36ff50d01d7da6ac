#pragma once

// The kinds of timed work that a tap can hurry; each has its own row in the tap settings.
enum class ProgressKind : int { Order = 1, Prepare, Cook, Eat, Bill, Clean, Wash };

// Timed work that a tap on its bar shortens. Whatever implements this must also be an `engine::Object`.
class IHudAddProgress {
 public:
  // `progress` is a share of the whole time.
  virtual void AddProgress(float progress) = 0;

 protected:
  ~IHudAddProgress() = default;
};
