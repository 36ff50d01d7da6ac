#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"

// The content folder, indexed by name. A kind is one of its sub-folders ("art", "templates", "audio"); a name is a
// file's stem, or any longer ending of its path without the extension ("hero_info/cb28").
namespace engine::Content {

// The `share/bistro` folder that stands beside the program's own folder.
std::filesystem::path Root();

// Lays another folder over the content for this run; its files win over those of the same name.
void Mount(const std::filesystem::path& folder);

std::optional<std::filesystem::path> Find(std::string_view kind, std::string_view name);

// Every file of a kind, sorted by path.
List<std::filesystem::path> Files(std::string_view kind);

// The whole file; throws an error that names it when it cannot be read.
std::string Read(const std::filesystem::path& file);

}  // namespace engine::Content
