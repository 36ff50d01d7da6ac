/*
 * Words a fault from the parts of its place that are set: a.csv, 3 and id give "a.csv:3: id:
 * message".
 */
#include "content/Report.h"

namespace content {

void Report::Fault(const Place& place, const std::string& message) {
  std::string text = place.file;
  if (place.line > 0) text += ":" + std::to_string(place.line);
  if (!place.column.empty()) text += ": " + place.column;
  faults_.push_back(text + ": " + message);
}

}  // namespace content
