// How the autoplayer meets the travelling merchant: it goes to him as soon as the home screen offers him, picks the
// answer whose chance the screen shows highest with the staff at work, and sees him off.

#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>

#include <ostream>

#include "engine/ui/Label.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"

namespace play {

using namespace engine;

namespace {

constexpr std::string_view kMerchantButton = "HomePanel/merchant";
constexpr std::array<std::string_view, 3> kAnswers = {"options/option0", "options/option1", "options/option2"};
constexpr double kUnknownChance = 50;  // an answer that shows no chance is taken for an even one

// The percentage in a label below the node that is named so ("Chance: 50%" or "+12.5%"); nothing if none shows.
std::optional<double> PercentIn(const Node& option, std::string_view name) {
  for (const Ref<Label>& label : option.GetComponentsInChildren<Label>()) {
    if (!label->GetNode().IsActiveInHierarchy() || !HasName(label->GetNode(), name)) continue;
    const std::string& text = label->Text();
    const size_t percent = text.find('%');
    if (percent == std::string::npos) continue;
    size_t start = percent;
    while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.')) --start;
    if (start == percent) continue;
    return std::strtod(text.substr(start, percent - start).c_str(), nullptr);
  }
  return std::nullopt;
}

}  // namespace

bool Autoplayer::MeetMerchant(const Sight& sight) {
  const Sight::Spot* button = sight.Find(kMerchantButton);
  if (!button) return false;
  BeginErrand();
  return Tap(*button), true;
}

bool Autoplayer::AnswerMerchant(const Sight& sight) {
  if (const Sight::Spot* next = sight.Find("next", sight.panel)) return Tap(*next), true;
  const Sight::Spot* best = nullptr;
  double bestChance = -1;
  for (std::string_view name : kAnswers) {
    const Sight::Spot* answer = sight.Find(name, sight.panel);
    if (!answer) continue;
    const double chance =
        PercentIn(*answer->node, "chance").value_or(kUnknownChance) + PercentIn(*answer->node, "plus").value_or(0);
    // Between answers that are as likely, a coin decides.
    if (chance > bestChance || (chance == bestChance && playthrough_.Random().Range(0, 2) == 0)) {
      best = answer;
      bestChance = chance;
    }
  }
  if (!best) return false;  // still on its way in
  return Tap(*best), true;
}

bool Autoplayer::SeeMerchantOff(const Sight& sight) {
  const Sight::Spot* farewell = sight.Find("collect", sight.panel);
  if (!farewell) return false;
  std::string mood;
  for (const Ref<Node>& title : FindShown("EventFinalPanel/ribbon/title")) {
    if (const Ref<Label> label = title->GetComponent<Label>()) mood = label->Text();
  }
  output_ << "autoplay " << Clock() << " merchant leaves: " << mood << "\n";
  return Tap(*farewell), true;
}

}  // namespace play
