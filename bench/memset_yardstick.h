// The yardstick of every benchmark here: the plainest possible write of the reading screen, a
// memset of its 640x350 attribute framebuffer, timed once in the same run. Benchmarks report
// their time per iteration as a multiple of it (the counter "x_memset"). Both are timed in the
// thread's CPU time, so that other work on a shared machine does not skew the ratio.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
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

// Nanoseconds of one memset of the reading screen's framebuffer: the best of many batches, so
// that a busy moment of the machine does not flatter every ratio measured against it.
inline double MemsetFramebuffer_ns() {
  static const double nanoseconds = [] {
    std::vector<std::uint8_t> pixels(kReadingScreenBytes);
    constexpr int kBatches = 50;
    constexpr int kPerBatch = 200;
    double best = 1e300;
    for (int batch = 0; batch < kBatches; ++batch) {
      const double start_ns = ThreadCpu_ns();
      for (int i = 0; i < kPerBatch; ++i) {
        std::memset(pixels.data(), (batch + i) & 15, pixels.size());
        benchmark::ClobberMemory();
      }
      best = std::min(best, (ThreadCpu_ns() - start_ns) / kPerBatch);
    }
    return best;
  }();
  return nanoseconds;
}

// Runs `body` as the benchmark's loop and adds the counter "x_memset": the time of one
// iteration over the memset of the reading screen, both in CPU time.
template <class Body>
void MeasureAgainstMemset(benchmark::State& state, Body body) {
  const double memset_ns = MemsetFramebuffer_ns();
  const double start_ns = ThreadCpu_ns();
  for (auto _ : state) {
    body();
    benchmark::ClobberMemory();
  }
  const double spent_ns = ThreadCpu_ns() - start_ns;
  state.counters["x_memset"] = spent_ns / static_cast<double>(state.iterations()) / memset_ns;
}

}  // namespace qv::bench
