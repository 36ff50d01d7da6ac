#include "server/RateLimit.h"

#include <iterator>

#include "engine/services/Clock.h"

namespace server {
namespace {

// Keys whose window has passed are dropped once this many are kept.
constexpr size_t kKeysBeforeSweep = 4096;

}  // namespace

std::deque<int64_t>& RateLimit::Recent(const std::string& key) {
  const int64_t now = engine::Clock::UnixMilliseconds();
  const int64_t since = now - window_.WholeMilliseconds();
  const auto stale = [&](const std::deque<int64_t>& times) { return times.empty() || times.back() <= since; };
  if (times_.size() >= kKeysBeforeSweep) std::erase_if(times_, [&](const auto& entry) { return stale(entry.second); });
  std::deque<int64_t>& times = times_[key];
  // A clock set back leaves times in the future, which would never pass: they count from now instead.
  for (int64_t& time : times) time = std::min(time, now);
  while (!times.empty() && times.front() <= since) times.pop_front();
  return times;
}

bool RateLimit::Full(const std::string& key) { return static_cast<int>(Recent(key).size()) >= allowed_; }

bool RateLimit::Take(const std::string& key) {
  std::deque<int64_t>& times = Recent(key);
  if (static_cast<int>(times.size()) >= allowed_) return false;
  times.push_back(engine::Clock::UnixMilliseconds());
  return true;
}

}  // namespace server
