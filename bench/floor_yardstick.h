// A subject measured against a floor written for the purpose (the least work that gives the
// same result), the two interleaved: each iteration runs the floor and then the subject, each
// timed in the thread's CPU time, so that other work on a shared machine weighs on both alike.
// The counter `counter` is the median subject time over the median floor time; "floor_ms" and
// "subject_ms" are the medians themselves.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/memset_yardstick.h"

namespace qv::bench {

inline double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

template <class Floor, class Subject>
void MeasureAgainstFloor(benchmark::State& state, const std::string& counter, Floor floor, Subject subject) {
  std::vector<double> floor_ns;
  std::vector<double> subject_ns;
  for (auto _ : state) {
    const double start_ns = ThreadCpu_ns();
    floor();
    benchmark::ClobberMemory();
    const double between_ns = ThreadCpu_ns();
    subject();
    benchmark::ClobberMemory();
    floor_ns.push_back(between_ns - start_ns);
    subject_ns.push_back(ThreadCpu_ns() - between_ns);
  }
  const double floor_median_ns = Median(floor_ns);
  const double subject_median_ns = Median(subject_ns);
  state.counters[counter] = subject_median_ns / floor_median_ns;
  state.counters["floor_ms"] = floor_median_ns / 1e6;
  state.counters["subject_ms"] = subject_median_ns / 1e6;
}

}  // namespace qv::bench
