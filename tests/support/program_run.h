// Running the project's programs as their users do, through the shell, and what every program
// must do when memory runs out.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

namespace qv::test {

struct ProgramRun {
  int exit_code = -1;
  std::string output;  // what the command wrote to its standard output
};

// Runs `command` with /bin/sh; an exit by a signal counts as exit code -1.
inline ProgramRun RunInShell(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> chunk{};
  while (const std::size_t got = fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), got);
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

inline bool BuiltWithAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
  return __has_feature(address_sanitizer);
#else
  return false;
#endif
}

// `run(kib, bad_option)` runs the program under an address-space limit of `kib` KiB (ulimit -v),
// with a bad option or with the work to do. From the smallest limit under which the program
// reaches its own code (the bad option is refused with exit code 2), limits rise by `step_kib`
// until the work succeeds. Every run on the way must end in exit code 1 and one line matching
// `line_pattern`, wherever memory ran out; some must fail, and one must succeed.
inline void ExpectRunningOutOfMemoryEndsInOneLine(const std::function<ProgramRun(int kib, bool bad_option)>& run,
                                                  int step_kib, const std::string& line_pattern) {
  constexpr int kCeilingKib = 131072;
  int kib = 2048;
  while (kib < kCeilingKib && run(kib, true).exit_code != 2) kib += 256;
  ASSERT_LT(kib, kCeilingKib) << "the program does not start under any limit";
  int failures = 0;
  for (; kib < kCeilingKib; kib += step_kib) {
    const ProgramRun limited = run(kib, false);
    if (limited.exit_code == 0) break;
    ++failures;
    EXPECT_EQ(limited.exit_code, 1) << kib << " KiB: " << limited.output;
    EXPECT_THAT(limited.output, testing::MatchesRegex(line_pattern)) << kib << " KiB";
  }
  EXPECT_LT(kib, kCeilingKib) << "the run never succeeds";
  EXPECT_GT(failures, 0) << "no limit made memory run out";
}

}  // namespace qv::test
