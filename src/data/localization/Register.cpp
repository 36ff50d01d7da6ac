#include "data/localization/LocalizationManager.h"

void RegisterDataLocalization() {
  engine::Register<Korvel::LocalizationManager>("Korvel.LocalizationManager");
  engine::Register<ExcelLocalizationLoader>("ExcelLocalizationLoader");
}
