#include "ui/story/PageReading.h"

#include "data/config/rows/StoryRows.h"
#include "engine/core/Time.h"
#include "ui/story/PlotPanel.h"

void PageReading::WrittenOut() { writtenOutAt = engine::Time::RealNow(); }

bool PageReading::Holds() const { return engine::Time::RealNow() - writtenOutAt < kHoldSeconds; }

void PageReading::ShowCaret(const engine::Ref<engine::Node>& caret, bool turnsOnTap, const Korvel::StoryConfig& page) {
  const bool shows = turnsOnTap && page.option.empty();
  if (caret && caret->IsActiveSelf() != shows) caret->SetActive(shows);
}

size_t PageTyping::Type(std::string_view text, size_t shown, double seconds, double letterSeconds) {
  // Frame times add up to a letter's time only to within rounding: a letter that is owed to within this is written.
  constexpr double kSlack = 1e-4;
  if (due_ > kSlack) due_ -= seconds;
  while (due_ <= kSlack && shown < text.size()) {
    shown = PlotPanel::EndOfLetter(text, shown);
    due_ += letterSeconds;
  }
  // Time that passes once the page is written out is owed to no letter of the next.
  if (shown >= text.size()) due_ = std::max(due_, 0.0);
  return shown;
}
