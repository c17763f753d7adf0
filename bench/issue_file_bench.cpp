// How long opening an issue takes before the title: the built-in issue's file read, unpacked,
// checked and parsed whole (what `quorvane ISSUE.qvz` does before its window), beside the same
// issue opened from its folder and the unpacking alone. In milliseconds.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "issue_archive.h"
#include "issue_loading.h"

namespace {

void ExpectOpened(const std::variant<qv::issue::LoadedIssue, std::string>& loaded, benchmark::State& state) {
  if (const auto* problem = std::get_if<std::string>(&loaded)) state.SkipWithError(problem->c_str());
}

// `issue`: the built-in issue's file, or its folder.
void BM_OpenIssue(benchmark::State& state, const char* issue) {
  for (auto _ : state) {
    auto loaded = qv::issue::LoadIssue(issue);
    ExpectOpened(loaded, state);
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK_CAPTURE(BM_OpenIssue, File, QV_BUILT_IN_ISSUE_FILE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenIssue, Folder, QV_ISSUE_SOURCE_DIR)->Unit(benchmark::kMillisecond);

// The zip alone: the file's bytes already in memory, unpacked into members.
void BM_UnpackIssueFile(benchmark::State& state) {
  std::ifstream in(QV_BUILT_IN_ISSUE_FILE, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string file = bytes.str();
  for (auto _ : state) {
    auto entries = qv::issue::ReadIssueArchive(file);
    if (const auto* problem = std::get_if<std::string>(&entries)) state.SkipWithError(problem->c_str());
    benchmark::DoNotOptimize(entries);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_UnpackIssueFile)->Unit(benchmark::kMillisecond);

}  // namespace
