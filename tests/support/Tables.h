#pragma once

#include <gtest/gtest.h>

#include "content/Tables.h"
#include "data/config/ConfigData.h"

// Replaces one of the game's tables for this test; call it before the table is first used. Columns that the header
// leaves out are 0 or empty:
//
//   ProvideTable<Korvel::VipConfig>("id,exp\n1,100\n2,200");
template <class T>
void ProvideTable(std::string_view csv) {
  content::Report report;
  Korvel::ConfigData::Provide(T::kName, {content::Sheet::FromCsv(Korvel::InfoOf<T>(), csv, report).ToBinary()});
  for (const std::string& fault : report.Faults()) ADD_FAILURE() << fault;
}
