#include "ui/story/PageReading.h"

#include "data/config/rows/StoryRows.h"
#include "engine/core/Time.h"

void PageReading::Hurry() { hurriedAt = engine::Time::RealNow(); }

bool PageReading::Holds() const { return engine::Time::RealNow() - hurriedAt < kHoldSeconds; }

void PageReading::ShowCaret(const engine::Ref<engine::Node>& caret, bool isWrittenOut,
                            const Korvel::StoryConfig& page) {
  if (caret) caret->SetActive(isWrittenOut && page.option.empty());
}
