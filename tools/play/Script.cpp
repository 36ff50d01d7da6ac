/*
 * Turns script text into steps and gives commands checked access to their arguments. Load reads
 * the whole source and hands it to Parse, which checks only the form of lines: whether a command
 * exists or a number is valid shows later, when a step is looked up or its accessors are called.
 */
#include "play/Script.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace play {
namespace {

// Dropping "\r" lets scripts with Windows line ends parse alike; text of blanks alone gives "".
std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\r";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReadAll(std::istream& stream) { return {std::istreambuf_iterator<char>(stream), {}}; }

}  // namespace

const std::string& Step::Word(size_t index) const {
  if (index >= arguments.size()) throw std::invalid_argument(fmt::format("{} needs more arguments", command));
  return arguments[index];
}

float Step::Number(size_t index) const {
  const std::string& word = Word(index);
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number, so "5s" fails; from_chars also accepts "inf" and "nan", which
  // the last test turns away.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
  }
  return value;
}

// The fallback stands in only for a missing argument; a malformed one still throws.
float Step::NumberOr(size_t index, float fallback) const { return index < arguments.size() ? Number(index) : fallback; }

StepError::StepError(std::string_view script, int line, std::string_view problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", script, line, problem)
                                  : fmt::format("{}: at start: {}", script, problem)) {}

Script Script::Parse(std::string name, std::string_view source) {
  Script script{std::move(name)};
  std::istringstream lines{std::string(source)};
  std::string line;
  // Skipped lines are counted too, so the number matches what an editor shows.
  for (int number = 1; std::getline(lines, line); ++number) {
    line = Trimmed(line);
    if (line.empty() || line.front() == '#') continue;
    Step step{.line = number};
    std::istringstream words(line);
    words >> step.command;
    // The line is already trimmed, so the command starts at 0 and its length is where the rest
    // begins.
    step.text = Trimmed(line.substr(step.command.size()));
    // For `say "a b" c` the arguments are `a b` and `c`, while the text above keeps the quotes.
    for (std::string word; words >> std::quoted(word);) step.arguments.push_back(word);
    script.steps.push_back(std::move(step));
  }
  return script;
}

Script Script::Load(const std::string& file) {
  if (file == "-") return Parse("stdin", ReadAll(std::cin));
  std::ifstream stream(file);
  // On some platforms a directory opens as a stream without an error, hence the second test.
  if (!stream || std::filesystem::is_directory(file)) throw std::runtime_error("cannot read the script " + file);
  return Parse(file, ReadAll(stream));
}

}  // namespace play
