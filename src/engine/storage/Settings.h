#pragma once

#include <string>
#include <string_view>

// The device's stored settings: small values by key that outlive the run and belong to no account. A change is
// written at once; if that fails it still holds for this run, and the next change or Save tries again.
// A value that is absent, damaged or not of the type asked for reads as the fallback.
namespace engine::Settings {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

// Writes what earlier changes could not; true when nothing is left unwritten.
bool Save();

}  // namespace engine::Settings
