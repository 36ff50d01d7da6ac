#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/TextCodec.h"
#include "engine/services/Strings.h"

namespace engine {
class Node;
}

// File and text helpers of the authoring tools.
namespace Core::EditorTools {

inline constexpr std::string_view basePath = "./ResEx/Android/";

using Texts = std::optional<engine::List<std::string>>;
// False when either is missing.
inline bool EqualStrArray(const Texts& a, const Texts& b) { return a && a == b; }

std::string GetResPath(const std::string& fileName);
// The player's data folder.
std::string getAppliactionPath();
std::string GetConfigPath(const std::string& fileName);
// The whole file; empty when it cannot be read.
std::string load(const std::string& path);
std::string loadResFile(const std::string& fileName, bool isConfigPath);

// Also for every node below.
void SetLayer(engine::Node& node, int layer);

// Breaks the lines at every brace and comma, also inside quoted text.
std::string FormatJson(std::string_view json);

// Takes a number, or a name in any case; throws for an unknown name.
template <class Enum>
Enum parseValueToEnum(std::string_view text) {
  const engine::EnumNames& names = NamesOf(Enum{});
  for (std::string_view name : names.Names()) {
    if (engine::ToLower(name) == engine::ToLower(text)) return static_cast<Enum>(names.Parse(name));
  }
  return static_cast<Enum>(names.Parse(text));
}
template <class Enum>
Enum parseValueToEnum(int number) {
  return static_cast<Enum>(number);
}

}  // namespace Core::EditorTools
