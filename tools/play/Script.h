#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace play {

// One line of a script: a command and its arguments. The accessors throw when an argument is missing or malformed.
struct Step {
  int line = 0;
  std::string command;
  std::vector<std::string> arguments;
  std::string text;  // all that follows the command, as written

  const std::string& Word(size_t index) const;
  float Number(size_t index) const;
  float NumberOr(size_t index, float fallback) const;
};

// A step that is wrong or that failed. The message starts with the script's name and the line; line 0 is the boot.
class StepError : public std::runtime_error {
 public:
  StepError(std::string_view script, int line, std::string_view problem);
};

// The steps of a play script, one to a line. Blank lines and lines that start with '#' are skipped; double quotes keep
// an argument with blanks together.
struct Script {
  std::string name;
  std::vector<Step> steps;

  static Script Parse(std::string name, std::string_view source);
  // Reads a file, or standard input for "-".
  static Script Load(const std::string& file);
};

}  // namespace play
