/*
 * Checks that allocations are counted, runs the benchmarks the command line selects, and exits
 * with 1 if one of them allocated when it must not.
 */
#include <cstdio>
#include <memory>

#include "Allocations.h"
#include "FullRestaurant.h"

int main(int argc, char** argv) {
  // A counter that saw nothing would pass every benchmark.
  const int64_t before = bench::AllocationCount();
  // Using the pointer keeps the compiler from removing the allocation.
  benchmark::DoNotOptimize(std::make_unique<int>().get());
  if (bench::AllocationCount() == before) {
    std::fputs("the allocation counter is not in effect\n", stderr);
    return 1;
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  bench::ReleaseSharedRestaurant();
  benchmark::Shutdown();
  return bench::AnyFailed() ? 1 : 0;
}
