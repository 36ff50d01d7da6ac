// bistro-content: turns the authored tables into the game's binary ones, and checks that all content fits together.
#include <fmt/core.h>

#include <cstdlib>

#include "content/rules/Rules.h"

namespace {

constexpr int kUsageError = 2;
constexpr std::string_view kUsage =
    "usage: bistro-content export CONTENT_DIR OUTPUT_DIR\n"
    "       bistro-content check CONTENT_DIR\n";

// Returns 2 for wrong usage, EXIT_FAILURE if any fault was reported, and EXIT_SUCCESS otherwise.
int Run(const std::vector<std::string_view>& args) {
  const bool isExport = args.size() == 3 && args[0] == "export";
  const bool isCheck = args.size() == 2 && args[0] == "check";
  // The directory test runs only when one of the two forms matched, so args[1] exists by then.
  if ((!isExport && !isCheck) || !std::filesystem::is_directory(args[1])) {
    fmt::print(stderr, "{}", kUsage);
    return kUsageError;
  }

  content::Report report;
  const content::Tables tables(args[1], report);
  // Only faults from reading the tables can stop an export; the content rules run under check
  // alone.
  if (isExport && report.IsClean()) tables.Export(args[2]);
  if (isCheck) {
    content::Checker check(args[1], tables, report);
    content::CheckAll(check);
  }

  // Faults go to stderr in both modes, while notes and the summary go to stdout and only for
  // check.
  for (const std::string& fault : report.Faults()) fmt::print(stderr, "{}\n", fault);
  if (isCheck) {
    for (const std::string& note : report.Notes()) fmt::print("{}\n", note);
    const size_t faults = report.Faults().size();
    fmt::print("{} tables, {} fault{}\n", tables.All().size(), faults, faults == 1 ? "" : "s");
  }
  return report.IsClean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Skips the program's own name, so args[0] is the command.
    return Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "bistro-content: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
