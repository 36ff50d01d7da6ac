#include "content/rules/TextStage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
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

TextStage::QuietErrors::QuietErrors() : saved_(dup(STDERR_FILENO)) {
  std::fflush(stderr);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

TextStage::QuietErrors::~QuietErrors() {
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

TextStage::TextStage(const Checker& check, const RowsOf<Korvel::LanguageConfig>& texts)
    : playthrough_(StageOptions(overlay_.Path())) {
  const fs::path templates = check.ContentDir() / "templates";
  if (fs::is_directory(templates)) fs::create_directory_symlink(fs::absolute(templates), overlay_.Path() / "templates");
  for (const Korvel::LanguageConfig* text : texts.All()) rows_.emplace(text->id, text);
  engine::Log::OnMessage().Add({this, &TextStage::OnLog});
  playthrough_.Start();
}

void TextStage::OnLog(engine::LogKind kind, std::string_view) {
  if (kind >= engine::LogKind::Error) ++complaints_;
}

void TextStage::Use(const TextLanguage& language) {
  language_ = &language;
  Korvel::LocalizationManager::Instance().SetLanguage(language.slot);
  engine::Texts::SetProvider({this, &TextStage::LabelText});
}

std::optional<std::string> TextStage::LabelText(int id) const {
  static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  const auto row = rows_.find(id);
  if (row == rows_.end()) return std::nullopt;
  return std::regex_replace(row->second->*language_->text, placeholder, std::string(kRepresentativeArgument));
}

}  // namespace content
