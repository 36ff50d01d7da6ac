#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Moves the process into another time zone for as long as it lives.
class MachineZone {
 public:
  // Five hours behind UTC, and four from the second Sunday of March to the first of November.
  static constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

  explicit MachineZone(const char* rule) {
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    setenv("TZ", rule, 1);
  }
  ~MachineZone() { previous_ ? setenv("TZ", previous_->c_str(), 1) : unsetenv("TZ"); }

 private:
  std::optional<std::string> previous_;
};
