#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// How often the program has called `operator new`.
int64_t AllocationCount();

// Reports the allocations per iteration. With any at all, the benchmark and the program fail.
void ExpectNoAllocations(benchmark::State& state, int64_t count);
bool AnyFailed();

// Times `work`, which must not allocate once it has run for `warmUpRuns`.
template <class Work>
void RunWithoutAllocating(benchmark::State& state, int warmUpRuns, Work work) {
  for (int i = 0; i < warmUpRuns; ++i) work();
  int64_t count = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    work();
    count += AllocationCount() - before;
  }
  ExpectNoAllocations(state, count);
}

}  // namespace bench
