/*
 * Appends each report as one line of JSON to a file in the data folder. Track, UserSet and
 * Attribute give their lines different kinds and all end in Write, which also swaps a full file
 * for a new one. Only Track asks the provider for super properties.
 */
#include "online/analytics/AnalyticsLog.h"

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/services/DataFolder.h"
#include "engine/storage/Settings.h"
#include "online/GameTime.h"

using namespace engine;

namespace {

std::string JsonOf(const AnalyticsValue& value) {
  return std::visit([](const auto& plain) { return ToJson(plain); }, value);
}

}  // namespace

AnalyticsLog& AnalyticsLog::Instance() { return PerRun<AnalyticsLog>(); }

std::filesystem::path AnalyticsLog::File() { return DataFolder::Path() / "analytics.jsonl"; }

void AnalyticsLog::Start(std::string distinctId) {
  distinctId_ = std::move(distinctId);
  Track("app_start", {});
  Application::OnPause().Add([](bool paused) { Instance().Track(paused ? "app_pause" : "app_resume", {}); });
  // Written without Track, so the provider does not reach for the save and the managers while the
  // application is quitting.
  Application::OnQuit().Add([] { Instance().Write("track", "app_end", {}); });
}

void AnalyticsLog::Track(const std::string& event, const AnalyticsProperties& properties) {
  AnalyticsProperties all = properties;
  // Super properties win: an event's own "channel" would be replaced by the common one.
  for (const auto& [key, value] : superProperties_()) all[key] = value;
  Write("track", event, all);
}

void AnalyticsLog::UserSetOnce(const std::string& key, const AnalyticsValue& value) {
  const std::string setting = "Analytics." + key;
  // The mark is kept in the settings, as "Analytics.first_login" for example, so it also holds in
  // later runs.
  if (Settings::HasKey(setting)) return;
  Settings::SetString(setting, JsonOf(value));
  UserSet({{key, value}});
}

void AnalyticsLog::Attribute(const std::string& event, const TextMap& properties) {
  AnalyticsProperties texts;
  for (const auto& [key, text] : properties) texts[key] = text;
  Write("attribution", event, texts);
}

void AnalyticsLog::Write(std::string_view kind, const std::string& name, const AnalyticsProperties& properties) {
  std::string members;
  for (const auto& [key, value] : properties)
    members += fmt::format("{}{}:{}", members.empty() ? "" : ",", ToJson(key), JsonOf(value));

  const std::filesystem::path file = File();
  std::error_code error;
  // For a missing file, file_size returns the largest possible number and sets the error, so
  // without the second test a first write would try to rename nothing.
  if (std::filesystem::file_size(file, error) >= kMaxBytes && !error)
    std::filesystem::rename(file, file.string() + ".old", error);
  // The stream closes at the end of the statement, so no line waits in a buffer. The kind is
  // inserted unescaped and must be a plain word.
  std::ofstream(file, std::ios::app) << fmt::format(
                                            R"({{"time":{},"id":{},"kind":"{}","name":{},"properties":{{{}}}}})",
                                            GameTime::GetCurrentTime(), ToJson(distinctId_), kind, ToJson(name),
                                            members)
                                     << '\n';
}
