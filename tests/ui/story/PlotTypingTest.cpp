#include <gtest/gtest.h>

#include "ui/story/PlotPanel.h"

namespace {

// What shows after each step of typing, until the whole text does.
std::vector<std::string> Steps(std::string_view text) {
  std::vector<std::string> shown;
  for (size_t length = 0; length < text.size();) {
    const size_t next = PlotPanel::EndOfLetter(text, length);
    if (next <= length) return {"stuck at " + std::string(text.substr(0, length))};
    shown.emplace_back(text.substr(0, length = next));
  }
  return shown;
}

TEST(PlotTypingTest, StepsByCharacterAndRevealsAClosingTagWhole) {
  const struct {
    std::string_view text;
    std::vector<std::string> steps;
  } cases[] = {
      {"ab", {"a", "ab"}},
      {"你好", {"你", "你好"}},
      {"a<color=#E8594A>b</color>c", {"a", "a<color=#E8594A>b</color>", "a<color=#E8594A>b</color>c"}},
      {"<b>x</b>!", {"<b>x</b>!"}},  // six characters on from its "/" lie past a short tag
      {"1<2", {"1", "1<", "1<2"}},
      {"<", {"<"}},
  };
  for (const auto& [text, steps] : cases) EXPECT_EQ(Steps(text), steps) << text;
}

}  // namespace
