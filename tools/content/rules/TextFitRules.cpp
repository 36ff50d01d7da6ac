#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <vector>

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

// A label that the panel's code fills, so that its template shows none of its texts: the template, the label's path
// in it, and the texts it may show, those of a table's column or those the code names.
struct FilledLabel {
  std::string_view templateName, path;
  std::string_view table, column;
  std::initializer_list<int> texts;
};

// The titles, names and buttons that carry the longest of these texts.
constexpr FilledLabel kFilledLabels[] = {
    {"ADGiftPanel", "title", "ActivityConfig", "name", {}},
    {"PassportPanel", "heading/title", "PassportConfig", "name", {}},
    {"PassportPanel", "measure/name", "PassportConfig", "des", {}},
    {"GiftNew1Panel", "ribbon/title", "GiftConfig", "name", {}},
    {"GiftPopUpPanel", "ribbon/title", "GiftConfig", "name", {}},
    {"FuncButton", "tap/caption", "BtnConfig", "name", {}},
    {"SignPanel", "title", "", "", {2400, 2402}},
    {"ItemDetailPanel", "name", "ItemConfig", "name", {}},
    {"ItemDetailPanel", "counterTitle", "", "", {2070007, 2070008}},
    {"StorePanel", "regionName", "RegionConfig", "localization", {}},
    {"StoreDetailPanel", "ribbon/title", "FacilityConfig", "name", {}},
    {"FoodDetailPanel", "name", "FoodConfig", "name", {}},
    {"StaffNoticePanel", "jobName", "JobConfig", "job_name", {}},
    {"StaffNoticePanel", "plate/name", "StaffConfig", "name", {}},
    {"StaffNoticePanel", "post", "", "", {2050056, 2050057}},
    {"MarketGridBoard", "stuck/text", "", "", {2150012, 2150013, 2150015, 2150019}},
    {"BillLine", "dish", "FoodConfig", "name", {}},
};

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
      for (const FilledLabel& label : kFilledLabels) MeasureFilled(label, language);
    }
    stage_.Use(kTextLanguages.front());
    check_.Note(fmt::format(
        "text fits: {} labels measured in {} languages, on the {} templates that stand alone, of {}, and {} texts on "
        "{} labels that the code fills; the panels' code logged {} complaints of the game missing around them",
        measured_, kTextLanguages.size(), placed_, all, filledTexts_, filledLabels_, stage_.Complaints()));
  }

 private:
  // The template on the stage, laid out; none for one that needs its parameters, which is measured where another
  // template uses it.
  static engine::Ref<engine::Node> Place(const std::string& name) {
    engine::Ref<engine::Node> node;
    try {
      const engine::Ref<engine::Node> tree = engine::Templates::Load(name);
      if (!tree || !tree->GetRect()) return {};
      node = tree->Clone(engine::Scenes::FindNode("Canvas"));
    } catch (const std::exception&) {
      return {};
    }
    node->SetActive(true);
    engine::Layout::Flush();
    return node;
  }

  void Measure(const std::string& name, const TextLanguage& language) {
    const engine::Ref<engine::Node> node = Place(name);
    if (!node) return;
    if (&language == &kTextLanguages.front()) ++placed_;
    for (const auto& label : node->GetComponentsInChildren<engine::Label>()) Measure(name, *label, language);
    node->DestroyNow();
  }

  // Each text that the code may put on the label, in turn.
  void MeasureFilled(const FilledLabel& filled, const TextLanguage& language) {
    const std::vector<int> ids = TextsOf(filled);
    if (ids.empty() || !check_.HasAsset("templates", filled.templateName)) return;
    const engine::Ref<engine::Node> node = Place(std::string(filled.templateName));
    const std::string where = fmt::format("{} in {}", filled.path, filled.templateName);
    engine::Ref<engine::Label> label;
    if (node) {
      for (const auto& candidate : node->GetComponentsInChildren<engine::Label>(true)) {
        if (!play::HasName(candidate->GetNode(), filled.path)) continue;
        label = candidate;
        break;
      }
    }
    if (label && !label->GetNode().IsActiveInHierarchy()) {
      // The code shows it when it has something to say, as a locked region's name
      for (engine::Ref<engine::Node> up = &label->GetNode(); up && up != node; up = up->Parent()) up->SetActive(true);
      engine::Layout::Flush();
    }
    if (!label) {
      if (&language == &kTextLanguages.front()) {
        check_.Fault({fmt::format("templates/{}", filled.templateName)},
                     fmt::format("the label {} that the code fills does not show", filled.path));
      }
      if (node) node->DestroyNow();
      return;
    }
    if (&language == &kTextLanguages.front()) {
      ++filledLabels_;
      filledTexts_ += static_cast<int>(ids.size());
    }
    for (int id : ids) {
      const std::optional<std::string> text = stage_.LabelText(id);
      if (!text || text->empty()) continue;
      label->SetText(*text);
      engine::Layout::Flush();
      // A label as wide as its text is measured by whether it spills out of its chip
      if (label->GetRect().LocalRect().Width() >= 1) Judge(id, *label, language, where + " (filled by its code)");
    }
    node->DestroyNow();
  }

  std::vector<int> TextsOf(const FilledLabel& filled) {
    std::vector<int> ids(filled.texts);
    if (!filled.table.empty()) {
      try {
        for (int id : check_.Keys(filled.table, filled.column)) {
          if (id > 0) ids.push_back(id);
        }
      } catch (const std::out_of_range&) {
        // content without that table, as in a small test
      }
    }
    return ids;
  }

  void Measure(const std::string& name, const engine::Label& label, const TextLanguage& language) {
    const int id = label.TextId();
    if (id == 0 || label.Text().empty() || !label.GetNode().IsActiveInHierarchy()) return;
    const engine::Rect box = label.GetRect().LocalRect();
    if (box.Width() < 1 || box.Height() < 1) return;
    if (&language == &kTextLanguages.front()) ++measured_;
    Judge(id, label, language, fmt::format("{} in {}", play::PathOf(label.GetNode()), name));
  }

  void Judge(int id, const engine::Label& label, const TextLanguage& language, const std::string& where) {
    const float scale = label.FitScale();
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
  int filledLabels_ = 0;
  int filledTexts_ = 0;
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
