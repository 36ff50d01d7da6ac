#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace Korvel {

struct LanguageConfig;

// One text in every language, indexed by Language: the language table's own strings, which stay loaded for the run,
// so that each text is kept once. Null for a language that the table has no column for.
using Translations = std::array<const std::string*, 16>;
using TextStore = std::unordered_map<int, Translations>;

// Where the language manager gets its texts from.
class LocalizationLoader : public engine::Component {
 public:
  virtual void Load(TextStore& store) = 0;
};

}  // namespace Korvel

// Takes the texts from the language table.
class ExcelLocalizationLoader : public Korvel::LocalizationLoader {
 public:
  static void Describe(engine::Type<ExcelLocalizationLoader>& type) { type.Base<engine::Component>(); }

  void Load(Korvel::TextStore& store) override;
  // Fills the slots of the table's six languages and leaves the others alone.
  static void Translate(const Korvel::LanguageConfig& cfg, Korvel::Translations& translate);
};
