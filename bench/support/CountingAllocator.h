#pragma once

// Replaces the program's global operator new with a counting one (malloc and free
// underneath, the nothrow forms too so every delete meets a malloc). Include it in
// exactly one source file of a benchmark program: the definitions are not inline.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace BenchSupport {
inline std::atomic<std::size_t> g_allocations{0};

inline std::size_t AllocationCount() noexcept { return g_allocations.load(std::memory_order_relaxed); }

// Runs `step` once to warm up, then once per iteration, and reports the allocations per
// iteration under `counter` (for example "allocs_per_tick").
template <typename Step>
void MeasureAllocations(benchmark::State& state, const char* counter, Step step) {
    step();
    const std::size_t before = AllocationCount();
    for (auto _ : state) step();
    state.counters[counter] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
} // namespace BenchSupport

// GCC takes the malloc/free pairing behind new/delete for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    BenchSupport::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    BenchSupport::g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return ::operator new(size, std::nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
