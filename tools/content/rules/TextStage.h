#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/Checker.h"
#include "content/rules/TextLanguages.h"
#include "engine/services/DataFolder.h"
#include "play/Playthrough.h"

namespace content {

// An empty stage of the game at the design size, on which texts are laid out as the game lays them out: in each
// language's own font, with the language table under examination serving the labels. The game's own tables set the
// stage; the templates are those of the content under examination.
class TextStage : public engine::Object {
 public:
  TextStage(const Checker& check, const RowsOf<Korvel::LanguageConfig>& texts);

  // Switches the game to the language, as its settings do, and has every label show its text of the table.
  void Use(const TextLanguage& language);
  // A label's text in the present language, its placeholders filled with a representative argument.
  std::optional<std::string> LabelText(int id) const;

 private:
  engine::TemporaryFolder overlay_;
  play::Playthrough playthrough_;
  std::map<int, const Korvel::LanguageConfig*> rows_;
  const TextLanguage* language_ = &kTextLanguages.front();
};

// Each text that a template shows fits its label in every language, as measured on the stage.
void CheckTextFits(Checker& check, const RowsOf<Korvel::LanguageConfig>& texts, TextStage& stage);

}  // namespace content
