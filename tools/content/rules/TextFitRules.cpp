#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>

#include "content/rules/Rules.h"
#include "content/rules/TextLanguages.h"
#include "content/rules/TextStage.h"
#include "engine/core/Content.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "play/LayoutCheck.h"
#include "play/NodeNames.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Korvel::LanguageConfig;

// A label may shrink its text to fit, but not below this share of its size, where it stops being easy to read.
constexpr float kSmallestReadableScale = 0.6f;

// Places each template on an empty stage at the design size, as a panel or cell of the game is laid out, and measures
// every label on it that shows a text of the table.
class FitCheck {
 public:
  FitCheck(Checker& check, const RowsOf<LanguageConfig>& texts, TextStage& stage)
      : check_(check), texts_(texts), stage_(stage) {}

  // A template is placed anew in each language, so that its code, which may miss the game around it on this bare
  // stage, never hears of a change of language.
  void Run(const std::vector<std::string>& templates, size_t all) {
    for (const TextLanguage& language : kTextLanguages) {
      stage_.Use(language);
      for (const std::string& name : templates) Measure(name, language);
    }
    stage_.Use(kTextLanguages.front());
    check_.Note(
        fmt::format("text fits: {} labels measured in {} languages, on the {} templates that stand alone, of {}; "
                    "labels that the code fills are left to the tours",
                    measured_, kTextLanguages.size(), placed_, all));
  }

 private:
  void Measure(const std::string& name, const TextLanguage& language) {
    engine::Ref<engine::Node> node;
    try {
      const engine::Ref<engine::Node> tree = engine::Templates::Load(name);
      if (!tree || !tree->GetRect()) return;
      node = tree->Clone(engine::Scenes::FindNode("Canvas"));
    } catch (const std::exception&) {
      // One that needs its parameters is measured where another template uses it.
      return;
    }
    node->SetActive(true);
    engine::Layout::Flush();
    if (&language == &kTextLanguages.front()) ++placed_;
    for (const auto& label : node->GetComponentsInChildren<engine::Label>()) Measure(name, *label, language);
    node->DestroyNow();
  }

  void Measure(const std::string& name, const engine::Label& label, const TextLanguage& language) {
    const int id = label.TextId();
    if (id == 0 || label.Text().empty() || !label.GetNode().IsActiveInHierarchy()) return;
    const engine::Rect box = label.GetRect().LocalRect();
    if (box.Width() < 1 || box.Height() < 1) return;
    if (&language == &kTextLanguages.front()) ++measured_;
    const float scale = label.FitScale();
    const std::string where = fmt::format("{} in {}", play::PathOf(label.GetNode()), name);
    if (scale < kSmallestReadableScale) {
      Fault(id, language, fmt::format("overflows {}: it would shrink to {:.0f}% of its size", where, scale * 100));
    } else if (const engine::Node* chip = play::ChipSpilledFrom(label)) {
      Fault(id, language, fmt::format("spills out of {} ({})", play::PathOf(*chip), where));
    }
  }

  void Fault(int id, const TextLanguage& language, const std::string& message) {
    if (!reported_.emplace(id, language.column, message).second) return;
    const auto text = texts_.Where("id", id);
    text.Expect(language.column, message, [](const LanguageConfig&) { return false; });
  }

  Checker& check_;
  const RowsOf<LanguageConfig>& texts_;
  TextStage& stage_;
  std::set<std::tuple<int, std::string_view, std::string>> reported_;
  int placed_ = 0;
  int measured_ = 0;
};

}  // namespace

void CheckTextFits(Checker& check, const RowsOf<LanguageConfig>& texts, TextStage& stage) {
  // A template that another one uses takes its size from there, so it is measured in place; the others stand alone.
  static const std::regex element(R"(<([A-Z]\w*))");
  std::map<std::string, std::string> templates;
  std::set<std::string> used;
  std::error_code noFolder;
  for (const auto& entry : fs::recursive_directory_iterator(check.ContentDir() / "templates", noFolder)) {
    if (entry.path().extension() != ".xml") continue;
    const std::string name = entry.path().stem().string(), xml = engine::Content::Read(entry.path());
    templates.emplace(name, xml);
    for (auto at = std::sregex_iterator(xml.begin(), xml.end(), element); at != std::sregex_iterator(); ++at) {
      if ((*at)[1] != name) used.insert((*at)[1]);
    }
  }
  std::vector<std::string> standing;
  for (const auto& [name, xml] : templates) {
    if (!used.contains(name)) standing.push_back(name);
  }
  if (!standing.empty()) FitCheck(check, texts, stage).Run(standing, templates.size());
}

}  // namespace content
