#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "play/NodeNames.h"

// The text of the first label in the node of that name that shows; empty when none shows.
inline std::string ShownText(const std::string& name) {
  const auto shown = play::FindShown(name);
  if (shown.empty()) return "";
  const auto label = shown.front()->GetComponentInChildren<engine::Label>();
  return label ? std::string(label->Text()) : "";
}
