/*
 * Boots a playthrough over a temporary overlay folder that links to the examined templates, then
 * answers label lookups from the examined rows, in the language last given to Use.
 */
#include "content/rules/TextStage.h"

#include <regex>

#include "data/localization/LocalizationManager.h"
#include "engine/ui/Texts.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// What a placeholder is measured with: most arguments are counts and prices.
constexpr std::string_view kRepresentativeArgument = "888";

play::Options StageOptions(const fs::path& overlay) {
  play::Options options;
  options.boot.scene = "Preview";
  options.boot.extraContent = {overlay};
  return options;
}

}  // namespace

TextStage::TextStage(const Checker& check, const RowsOf<Korvel::LanguageConfig>& texts)
    : playthrough_(StageOptions(overlay_.Path())) {
  const fs::path templates = check.ContentDir() / "templates";
  // Absolute, because a relative link target would be resolved from the overlay folder instead of
  // the working directory.
  if (fs::is_directory(templates)) fs::create_directory_symlink(fs::absolute(templates), overlay_.Path() / "templates");
  // The first row of a repeated id wins; rows are held by pointer, so they must outlive the stage.
  for (const Korvel::LanguageConfig* text : texts.All()) rows_.emplace(text->id, text);
  playthrough_.Start();
}

void TextStage::Use(const TextLanguage& language) {
  language_ = &language;
  Korvel::LocalizationManager::Instance().SetLanguage(language.slot);
  engine::Texts::SetProvider({this, &TextStage::LabelText});
}

std::optional<std::string> TextStage::LabelText(int id) const {
  // Matches {0} and {1:N0} alike, so "{0} of {1:N0}" becomes "888 of 888", while {name} stays.
  static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  const auto row = rows_.find(id);
  if (row == rows_.end()) return std::nullopt;
  return std::regex_replace(row->second->*language_->text, placeholder, std::string(kRepresentativeArgument));
}

}  // namespace content
