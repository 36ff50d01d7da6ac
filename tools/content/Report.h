#pragma once

#include <string>
#include <vector>

namespace content {

// A spot in the authored content. Line and column are left out where they don't apply.
struct Place {
  std::string file;
  int line = 0;
  std::string column;
};

// The faults found in the content, each worded as "file:line: column: message".
class Report {
 public:
  void Fault(const Place& place, const std::string& message);
  const std::vector<std::string>& Faults() const { return faults_; }
  bool IsClean() const { return faults_.empty(); }

 private:
  std::vector<std::string> faults_;
};

}  // namespace content
