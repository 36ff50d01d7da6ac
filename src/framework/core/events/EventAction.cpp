/*
 * Supplies the text and the error for event values whose types are known only at run time.
 */
#include "framework/core/events/EventAction.h"

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/core/TypeInfo.h"

namespace Core {

std::string EventValues::Join(std::initializer_list<std::string> texts) {
  std::string joined;
  int number = 0;
  // Numbering starts at 1 and a space follows each text, so "5" and "7" give "p1:5 p2:7 ".
  for (const std::string& text : texts) joined += fmt::format("p{}:{} ", ++number, text);
  return joined;
}

std::string EventValues::NameOf(const std::type_info& type) { return engine::TypeName(type); }

void EventValues::ThrowMismatch(const std::type_info& wanted) const {
  throw engine::Error(fmt::format("a listener wants {} but the event carries {}", NameOf(wanted), NameOf(type_)));
}

}  // namespace Core
