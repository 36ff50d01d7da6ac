/*
 * Layers changes that are not yet written over the "settings" store. Reads go through Find, which
 * looks at the pending changes first, and setters go through Change, which records the new value
 * and calls Save. Save sends all that is pending as one batch, so a change that failed earlier
 * goes out with the next one.
 */
#include "engine/storage/Settings.h"

#include <map>
#include <optional>

#include "engine/core/PerRun.h"
#include "engine/services/Format.h"
#include "engine/services/Strings.h"
#include "engine/storage/KeyedStore.h"

namespace engine::Settings {
namespace {

// The changes that are not on disk yet; an empty value is a deleted key.
struct Unwritten {
  std::map<std::string, std::optional<std::string>, std::less<>> changes;
};

KeyedStore& Store() { return KeyedStore::Open("settings"); }

std::optional<std::string> Find(std::string_view key) {
  const auto& changes = PerRun<Unwritten>().changes;
  // A pending deletion is found here as an empty value and hides the one still in the store.
  if (const auto change = changes.find(key); change != changes.end()) return change->second;
  if (KeyedStore::Entry entry = Store().Read(key)) return std::move(entry.value);
  return std::nullopt;
}

void Change(std::string_view key, std::optional<std::string> value) {
  // Compares with the pending value too, so setting the same value again after a failed write does
  // not retry it.
  if (Find(key) == value) return;
  PerRun<Unwritten>().changes[std::string(key)] = std::move(value);
  Save();
}

}  // namespace

bool HasKey(std::string_view key) { return Find(key).has_value(); }
int GetInt(std::string_view key, int fallback) { return ParseInt(GetString(key)).value_or(fallback); }
float GetFloat(std::string_view key, float fallback) { return ParseFloat(GetString(key)).value_or(fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Find(key).value_or(std::string(fallback));
}

// Numbers are stored as text, and Change compares those texts to decide whether anything is new.
void SetInt(std::string_view key, int value) { Change(key, FormatValue(value)); }
void SetFloat(std::string_view key, float value) { Change(key, FormatValue(value)); }
void SetString(std::string_view key, std::string_view value) { Change(key, std::string(value)); }
void DeleteKey(std::string_view key) { Change(key, std::nullopt); }

bool Save() {
  auto& changes = PerRun<Unwritten>().changes;
  KeyedStore::Batch batch;
  for (const auto& [key, value] : changes) {
    if (value) {
      batch.Set(key, *value);
    } else {
      batch.Remove(key);
    }
  }
  if (!Store().Commit(batch)) return false;
  // Cleared only after a successful commit; the batch held copies, so a failure loses nothing.
  // With nothing pending, the empty batch succeeds.
  changes.clear();
  return true;
}

}  // namespace engine::Settings
