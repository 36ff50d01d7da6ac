#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/services/TimeSpan.h"

namespace server {

// Counts what each key did within a sliding window of the server's clock, so that no key does it more than its share.
class RateLimit {
 public:
  RateLimit(int allowed, engine::TimeSpan window) : allowed_(allowed), window_(window) {}

  // Whether the key has had its share within the window.
  bool Full(const std::string& key);
  // Counts one for the key, unless it has had its share: then false.
  bool Take(const std::string& key);

 private:
  std::deque<int64_t>& Recent(const std::string& key);

  int allowed_;
  engine::TimeSpan window_;
  std::map<std::string, std::deque<int64_t>> times_;  // Unix milliseconds, oldest first
};

}  // namespace server
