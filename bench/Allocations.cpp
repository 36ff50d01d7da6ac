/*
 * Replaces the program's plain operator new and delete with versions over malloc and free that
 * count each allocation, and turns a nonzero count into a benchmark error and a flag that outlasts
 * the benchmark.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> allocations = 0;
bool failed = false;

}  // namespace

// The array and no-throw forms all lead here.
[[gnu::noinline]] void* operator new(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would pass for exhausted memory here, so a request for zero
  // bytes asks for one.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace bench {

int64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void ExpectNoAllocations(benchmark::State& state, int64_t count) {
  state.counters["allocations"] = {static_cast<double>(count), benchmark::Counter::kAvgIterations};
  if (count == 0) return;
  failed = true;
  state.SkipWithError("it allocates once warm");
}

bool AnyFailed() { return failed; }

}  // namespace bench
