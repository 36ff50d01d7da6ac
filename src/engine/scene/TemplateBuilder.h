/*
 * Declares Build, which makes a node from a file.
 */
#pragma once
#include <filesystem>
#include "engine/scene/Node.h"
namespace engine {
class TemplateBuilder {
 public:
  static Node& Build(const std::filesystem::path& file);
};
}  // namespace engine
