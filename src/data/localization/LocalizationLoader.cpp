/*
 * Fills the text store from the language table, one entry per row id. The store receives pointers
 * into the rows, not copies, so the rows must outlive it.
 */
#include "data/localization/LocalizationLoader.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/GlobalRows.h"
#include "data/localization/Language.h"

using Korvel::Language;

void ExcelLocalizationLoader::Load(Korvel::TextStore& store) {
  // Indexing the store creates a missing entry with all its slots null, which is how a language
  // without a column stays null.
  for (const auto row : Korvel::ConfigMgr::GetAll<Korvel::LanguageConfig>()) Translate(*row, store[row->id]);
}

void ExcelLocalizationLoader::Translate(const Korvel::LanguageConfig& cfg, Korvel::Translations& translate) {
  // The reference parameter matters: by value, the address would be that of a dead local.
  const auto put = [&](Language language, const std::string& text) { translate[static_cast<int>(language)] = &text; };
  put(Language::ZH_TW, cfg.ChineseTraditional);
  put(Language::ZH_CN, cfg.ChineseSimplified);
  put(Language::EN, cfg.English);
  put(Language::JA, cfg.Japanese);
  put(Language::KO, cfg.Korean);
  put(Language::TH, cfg.Thai);
}
