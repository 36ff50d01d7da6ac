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

// The faults found in the content, each worded as "file:line: column: message", and notes on what was not checked.
class Report {
 public:
  void Fault(const Place& place, const std::string& message);
  const std::vector<std::string>& Faults() const { return faults_; }
  bool IsClean() const { return faults_.empty(); }

  void Note(std::string note) { notes_.push_back(std::move(note)); }
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  std::vector<std::string> faults_;
  std::vector<std::string> notes_;
};

}  // namespace content
