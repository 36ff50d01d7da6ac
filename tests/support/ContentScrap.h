#pragma once

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "content/rules/Rules.h"

namespace content_test {

// A scrap of content with sound rows beside one faulty row. It is far from a whole game, so only the faults of one
// column are looked at. A faulty line of 0 stands for a fault of the whole file, such as a row that it lacks; only
// then do the faults of the whole file count.
struct ContentScrap {
  std::string name;
  std::map<std::string, std::string> files;
  std::string file;
  std::string column;
  int faultyLine = 0;
};

// How the scrap's fault begins: "file:line:", or "file: column:" for one of the whole file.
inline std::string FaultStart(const ContentScrap& scrap) {
  if (scrap.faultyLine == 0) return scrap.file + ": " + scrap.column + ":";
  return scrap.file + ":" + std::to_string(scrap.faultyLine) + ":";
}

inline void PrintTo(const ContentScrap& scrap, std::ostream* out) { *out << scrap.name; }

// Writes the scrap to a scratch folder, checks it and keeps the faults that name a line of its file in its column.
inline std::vector<std::string> FaultsOf(const ContentScrap& scrap) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("bistro-check-" + std::to_string(getpid()));
  for (const auto& [file, text] : scrap.files) {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file) << text;
  }
  content::Report report;
  const content::Tables tables(folder, report);
  content::Checker check(folder, tables, report);
  content::CheckAll(check);
  fs::remove_all(folder);

  std::vector<std::string> faults = report.Faults();
  std::erase_if(faults, [&](const std::string& fault) {
    const bool namesALine = fault.starts_with(scrap.file + ":") && std::isdigit(fault[scrap.file.size() + 1]);
    const bool namesTheFile = scrap.faultyLine == 0 && fault.starts_with(scrap.file + ": ");
    return !(namesALine || namesTheFile) || fault.find(": " + scrap.column + ": ") == std::string::npos;
  });
  return faults;
}

}  // namespace content_test
