// The yardstick of the benchmarks here: the plainest possible write of the reading screen, a
// memset of its 640x350 attribute framebuffer. Benchmarks report their time per iteration as a
// multiple of it (the counter "x_memset"). Both are timed in the thread's CPU time, and the
// memset just before and just after each benchmark, so that other work on a shared machine
// weighs on both sides of the ratio alike.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qv::bench {

inline constexpr std::size_t kReadingScreenBytes = 640 * 350;

inline double ThreadCpu_ns() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Nanoseconds of one memset of the reading screen's framebuffer: the median of many batches.
inline double MemsetFramebuffer_ns() {
  static std::vector<std::uint8_t> pixels(kReadingScreenBytes);
  constexpr int kPerBatch = 100;
  std::array<double, 31> batches{};
  for (std::size_t batch = 0; batch < batches.size(); ++batch) {
    const double start_ns = ThreadCpu_ns();
    for (int i = 0; i < kPerBatch; ++i) {
      std::memset(pixels.data(), static_cast<int>(batch + i) & 15, pixels.size());
      benchmark::ClobberMemory();
    }
    batches[batch] = (ThreadCpu_ns() - start_ns) / kPerBatch;
  }
  std::nth_element(batches.begin(), batches.begin() + batches.size() / 2, batches.end());
  return batches[batches.size() / 2];
}

// Runs `body` as the benchmark's loop and adds the counter "x_memset": the CPU time of one
// iteration over that of the memset of the reading screen.
template <class Body>
void MeasureAgainstMemset(benchmark::State& state, Body body) {
  const double memset_before_ns = MemsetFramebuffer_ns();
  const double start_ns = ThreadCpu_ns();
  for (auto _ : state) {
    body();
    benchmark::ClobberMemory();
  }
  const double spent_ns = ThreadCpu_ns() - start_ns;
  const double memset_ns = (memset_before_ns + MemsetFramebuffer_ns()) / 2;
  state.counters["x_memset"] = spent_ns / static_cast<double>(state.iterations()) / memset_ns;
}

}  // namespace qv::bench
