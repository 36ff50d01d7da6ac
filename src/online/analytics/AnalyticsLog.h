#pragma once

#include <filesystem>

#include "engine/core/Delegate.h"
#include "online/analytics/Analytics.h"

// The analytics and attribution services of this build: one line of JSON for each report, in a file of the data folder
// that nothing sends anywhere. A full file becomes "<name>.old" and a new one begins.
class AnalyticsLog {
 public:
  using TextMap = engine::OrderedMap<std::string, std::string>;
  static constexpr uintmax_t kMaxBytes = 512 * 1024;

  static AnalyticsLog& Instance();
  static std::filesystem::path File();

  // Names the device, and tracks the application's start, pauses and end from now on.
  void Start(std::string distinctId);
  // Asked for the properties that are added to each tracked event.
  void SetSuperProperties(engine::Delegate<AnalyticsProperties()> provider) { superProperties_ = std::move(provider); }
  void Track(const std::string& event, const AnalyticsProperties& properties);
  void UserSet(const AnalyticsProperties& properties) { Write("user", "set", properties); }
  // Keeps the first value that was ever given.
  void UserSetOnce(const std::string& key, const AnalyticsValue& value);
  void Attribute(const std::string& event, const TextMap& properties);

 private:
  void Write(std::string_view kind, const std::string& name, const AnalyticsProperties& properties);

  std::string distinctId_;
  engine::Delegate<AnalyticsProperties()> superProperties_;
};
