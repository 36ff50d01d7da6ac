/*
 * Registers the localisation components with the engine under string names. The names follow the
 * C++ namespaces, so ExcelLocalizationLoader, which is in none, has no prefix. The abstract bases,
 * such as LocalizedComponent, are left out.
 */
#include "data/localization/Localization.h"
#include "data/localization/LocalizedWidgets.h"

void RegisterDataLocalization() {
  engine::Register<Korvel::LocalizationManager>("Korvel.LocalizationManager");
  engine::Register<ExcelLocalizationLoader>("ExcelLocalizationLoader");
  engine::Register<Core::Localization>("Core.Localization");
  engine::Register<Korvel::LocalizationText>("Korvel.LocalizationText");
  engine::Register<Korvel::LocalizationRichText>("Korvel.LocalizationRichText");
  engine::Register<Korvel::LocalizationImage>("Korvel.LocalizationImage");
  engine::Register<Korvel::LocalizationRawImage>("Korvel.LocalizationRawImage");
}
