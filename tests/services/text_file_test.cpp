/*
 * Tests for reading a text file line by line and all at once. OpenTextFile opens one file at a
 * time, and ReadTextLine hands out lines ended by CR, CR LF, Ctrl-Z or the line limit, dropping
 * NUL bytes; AtFileEnd tells when the lines run out. ReadRemainingTextLines hands every remaining
 * line to a callback. Each test runs in a scratch directory, and the parameterized tests place the
 * file in the current directory, in an issue folder or in memory through UseIssueFilePlace.
 * InjectedReads makes reads fail after a byte count and counts the bytes read, which bounds the
 * work on long NUL runs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "services/issue_file_place.h"
#include "machine/backend.h"
#include "machine/screen_geometry.h"
#include "services_fixture.h"
#include "tests/read_faults.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh directory of its own, the current directory while it runs.
class TextFileTest : public ServicesTest {
 protected:
  // Closes any file a test left open.
  void TearDown() override { CloseTextFile(); }
  void Write(const std::string& name, std::string_view bytes) const { scratch_.Write(name, bytes); }
  // A file of `size` NUL bytes that takes no room on the disk.
  static void WriteNulRun(const std::string& name, std::size_t size) {
    // The temporary stream creates an empty file and closes at once; resize_file then extends it
    // with zero bytes.
    std::ofstream{name};
    fs::resize_file(name, size);
  }
  static std::vector<std::string> ReadAll() {
    std::vector<std::string> lines;
    std::string line;
    // The cap of 100 lines stops the loop if AtFileEnd never turns true.
    while (!AtFileEnd() && lines.size() < 100) {
      EXPECT_EQ(ReadTextLine(line), Outcome::kOk);
      lines.push_back(line);
    }
    return lines;
  }
  // Every line left at once, a failed read showing as "<error>" (the last entry then).
  static std::vector<std::string> ReadRestAtOnce() {
    std::vector<std::string> lines;
    const Outcome outcome = ReadRemainingTextLines([&](std::string_view line) { lines.emplace_back(line); });
    // A failure is appended after whatever lines came before it.
    if (outcome != Outcome::kOk) lines.emplace_back("<error>");
    return lines;
  }
  // The file's lines read at once give what they give one by one.
  void ExpectTheSameAtOnce(const std::string& name, const std::vector<std::string>& lines) {
    ASSERT_EQ(OpenTextFile(name), Outcome::kOk);
    EXPECT_EQ(ReadRestAtOnce(), lines) << "read at once";
    EXPECT_TRUE(AtFileEnd());
    CloseTextFile();
  }

 private:
  // Members are built in declaration order, so the scratch directory exists before in_scratch_
  // enters it. They are destroyed in reverse, so the old current directory is restored before
  // scratch_ is destroyed.
  ScratchDirectory scratch_{"qv-text-file"};
  CurrentDirectory in_scratch_{scratch_.path()};
};

// Where the issue's file is: in the current directory (the built-in issue), in an issue's
// folder, or held in memory (an issue file's member). File number 1 reads each the same way.
enum class FilePlace { kCurrentDirectory, kIssueFolder, kHeldInMemory };

class TextFileInEveryPlace : public TextFileTest, public testing::WithParamInterface<FilePlace> {
 protected:
  void TearDown() override {
    TextFileTest::TearDown();
    // Clears the place set by Put, so the next test starts without it.
    UseIssueFilePlace({});
  }
  void Put(const std::string& name, const std::string& bytes) {
    switch (GetParam()) {
      case FilePlace::kCurrentDirectory: Write(name, bytes); break;
      case FilePlace::kIssueFolder:
        fs::create_directories("issue");
        Write("issue/" + name, bytes);
        // The folder form names a folder and holds no files in memory; the in-memory form below
        // gives no folder and one named file.
        UseIssueFilePlace({"issue", {}});
        break;
      case FilePlace::kHeldInMemory: UseIssueFilePlace({{}, {{name, bytes}}}); break;
    }
  }
};

// A CR LF or a lone CR ends a line, while a lone LF stays in it, as does a CR right after that LF.
// NUL bytes are dropped, and Ctrl-Z ends the file, even in mid-line. Other bytes above 127 pass
// through unchanged.
TEST_P(TextFileInEveryPlace, TextLineRules) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"CR LF lines", "one\r\ntwo\r\n", {"one", "two"}},
      {"last line without a line end", "one\r\ntwo", {"one", "two"}},
      {"empty file line", "one\r\n\r\nthree\r\n", {"one", "", "three"}},
      {"CR alone ends a line", "a\rb", {"a", "b"}},
      {"lone LF stays in the line", "a\nb\r\n", {"a\nb"}},
      {"CR right after a lone LF stays too", "a\n\rb\r\nc", {"a\n\rb", "c"}},
      {"NUL dropped", std::string("a\0b\r\n", 5), {"ab"}},
      {"Ctrl-Z mid-file ends it", "one\r\ntw\x1aignored\r\nmore\r\n", {"one", "tw"}},
      {"Ctrl-Z right after a line end", "one\r\n\x1a", {"one"}},
      {"empty file", "", {}},
      {"first byte Ctrl-Z", "\x1aone\r\n", {}},
      {"code page 437 bytes stay", "\xaf\xb0\xfe\r\n", {"\xaf\xb0\xfe"}},
      {"CR CR gives an empty line", "a\r\rb", {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put("S1", c.bytes);
    ASSERT_EQ(OpenTextFile("S1"), Outcome::kOk);
    EXPECT_EQ(ReadAll(), c.lines);
    std::string line = "stale";
    // Past the end, ReadTextLine fails and empties the line it was given.
    EXPECT_EQ(ReadTextLine(line), Outcome::kFileError);  // past the end
    EXPECT_EQ(line, "");
    CloseTextFile();
    // Each case is read again all at once and must give the same lines.
    ExpectTheSameAtOnce("S1", c.lines);
  }
}

// A 10000-byte line, longer than the buffer, comes back whole, including the last line, which has
// no line end.
TEST_P(TextFileInEveryPlace, LinesLongerThanTheBufferStreamWhole) {
  const std::string long_line(10000, 'q');
  Put("S2", long_line + "\r\n" + long_line);
  ASSERT_EQ(OpenTextFile("S2"), Outcome::kOk);
  EXPECT_EQ(ReadAll(), (std::vector<std::string>{long_line, long_line}));
  ExpectTheSameAtOnce("S2", {long_line, long_line});
  // A file the issue does not hold stays missing, wherever the issue is.
  EXPECT_EQ(OpenTextFile("S3"), Outcome::kFileError);
}

INSTANTIATE_TEST_SUITE_P(Places, TextFileInEveryPlace,
                         testing::Values(FilePlace::kCurrentDirectory, FilePlace::kIssueFolder, FilePlace::kHeldInMemory));

// Only a regular file directly in the current directory opens, or a symlink to one. A directory, a
// FIFO, a path into a subdirectory, a missing name and an empty name all fail, and after a failed
// open AtFileEnd is true.
TEST_F(TextFileTest, OnlyRegularFilesOfTheCurrentDirectoryOpen) {
  fs::create_directory("S3");
  // mkfifo returns 0 on success.
  ASSERT_EQ(mkfifo("S4", 0600), 0);
  fs::create_directory("sub");
  Write("sub/S5", "x");
  Write("S6", "x\r\n");
  fs::create_symlink("S6", "S7");
  struct Case {
    const char* name;
    Outcome outcome;
  };
  const Case cases[] = {{"S3", Outcome::kFileError},  {"S4", Outcome::kFileError},
                        {"sub/S5", Outcome::kFileError}, {"missing", Outcome::kFileError},
                        {"", Outcome::kFileError},    {"S6", Outcome::kOk},
                        {"S7", Outcome::kOk}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OpenTextFile(c.name), c.outcome);
    EXPECT_EQ(AtFileEnd(), c.outcome != Outcome::kOk);
  }
}

// Reading before any open, or after CloseTextFile, fails.
TEST_F(TextFileTest, ReadingWithoutAnOpenFileFails) {
  std::string line;
  EXPECT_EQ(ReadTextLine(line), Outcome::kFileError);
  EXPECT_TRUE(AtFileEnd());
  Write("S8", "x\r\n");
  ASSERT_EQ(OpenTextFile("S8"), Outcome::kOk);
  CloseTextFile();
  EXPECT_EQ(ReadTextLine(line), Outcome::kFileError);
}

// Opening a second file replaces the first, so only "ten" is read. A failed open also closes the
// file that was open before it.
TEST_F(TextFileTest, OpeningAnotherFileClosesTheFirst) {
  Write("S9", "nine\r\n");
  Write("S10", "ten\r\n");
  ASSERT_EQ(OpenTextFile("S9"), Outcome::kOk);
  ASSERT_EQ(OpenTextFile("S10"), Outcome::kOk);
  EXPECT_EQ(ReadAll(), std::vector<std::string>{"ten"});
  ASSERT_EQ(OpenTextFile("S9"), Outcome::kOk);
  EXPECT_EQ(OpenTextFile("missing"), Outcome::kFileError);
  EXPECT_TRUE(AtFileEnd());  // the old file went with the failed open
}

// The longest line handed out; a longer run goes on in the next line.
constexpr std::size_t kLineLimit = 32767;
constexpr std::size_t kBuffer = kTextFileBufferSize;

// Reads to the end, a failed read showing as "<error>" (the last entry then).
std::vector<std::string> ReadReportingErrors() {
  std::vector<std::string> lines;
  std::string line;
  while (!AtFileEnd() && lines.size() < 100) {
    const Outcome outcome = ReadTextLine(line);
    lines.push_back(outcome == Outcome::kOk ? line : "<error>");
  }
  return lines;
}

// fail_after is the count of bytes read before reads fail. At 5, exactly "one\r\n" is read, so
// "one" comes out and then the error. 6 and 4 also give "one" and then the error: the part of
// "two" already read is not handed out, and a CR read without its LF still ends "one". At 6 on a
// 5-byte file, no error appears.
TEST_F(TextFileTest, AReadErrorIsReportedOnceAndNotTakenForTheEnd) {
  using Lines = std::vector<std::string>;
  const std::string long_line(3000, 'L');
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t fail_after;
    Lines lines;
  };
  const Case cases[] = {
      {"at the first read", "one\r\ntwo\r\n", 0, {"<error>"}},
      {"after a whole line", "one\r\ntwo\r\n", 5, {"one", "<error>"}},
      {"inside a line, which is not handed out cut", "one\r\ntwo\r\n", 6, {"one", "<error>"}},
      {"between a carriage return and its line feed", "one\r\ntwo\r\n", 4, {"one", "<error>"}},
      {"in the second buffer", long_line + "\r\n" + long_line + "\r\n", kBuffer + 100, {long_line, "<error>"}},
      {"no read fails before the end", "one\r\n", 6, {"one"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("S1", c.bytes);
    const InjectedReads reads(c.fail_after);
    ASSERT_EQ(OpenTextFile("S1"), Outcome::kOk);
    EXPECT_EQ(ReadReportingErrors(), c.lines);
    // Once the error is reported, AtFileEnd is true, so the loop ends there.
    EXPECT_TRUE(AtFileEnd());  // once reported, the file ends there
    CloseTextFile();
    // A new InjectedReads with the same fail_after for the at-once pass.
    const InjectedReads again(c.fail_after);
    ExpectTheSameAtOnce("S1", c.lines);
  }
}

// Lines read one by one leave part of a buffer, or a read failure met while filling it; the rest
// read at once goes on from there.
TEST_P(TextFileInEveryPlace, TheRestReadAtOnceGoesOnFromLinesReadOneByOne) {
  const std::string long_line(3000, 'L');
  Put("S1", "one\r\n" + long_line + "\r\n" + long_line + "\r\nlast");
  ASSERT_EQ(OpenTextFile("S1"), Outcome::kOk);
  std::string line;
  ASSERT_EQ(ReadTextLine(line), Outcome::kOk);
  EXPECT_EQ(ReadRestAtOnce(), (std::vector<std::string>{long_line, long_line, "last"}));
  EXPECT_TRUE(AtFileEnd());
  // Once at the end, reading the rest again succeeds and hands out no line, unlike ReadTextLine
  // past the end.
  EXPECT_EQ(ReadRemainingTextLines([](std::string_view) { ADD_FAILURE() << "a line past the end"; }), Outcome::kOk);
}

TEST_F(TextFileTest, TheRestReadAtOnceReportsAReadErrorMetBeforeIt) {
  Write("S1", "one\r\ntwo\r\n");
  const InjectedReads reads(6);  // the first buffer holds "one" and a byte of "two"
  ASSERT_EQ(OpenTextFile("S1"), Outcome::kOk);
  std::string line;
  ASSERT_EQ(ReadTextLine(line), Outcome::kOk);
  // The error met while filling the first buffer is reported by the rest read, with no lines
  // before it.
  EXPECT_EQ(ReadRestAtOnce(), (std::vector<std::string>{"<error>"}));
  EXPECT_TRUE(AtFileEnd());
}

TEST_F(TextFileTest, ReadingTheRestWithoutAnOpenFileFails) {
  // Without an open file the rest read fails outright.
  EXPECT_EQ(ReadRestAtOnce(), (std::vector<std::string>{"<error>"}));
}

// Every byte counts toward kLineLimit, dropped NUL bytes included: 32767 NULs then "ab" give an
// empty line and "ab", and 32765 NULs then "abc" give "ab" and "c". A lone LF that would fill the
// last byte moves to the next line together with its CR; with two bytes free, both fit in the
// first line.
TEST_P(TextFileInEveryPlace, LinesEndAtTheLimitDroppedBytesCounted) {
  using Lines = std::vector<std::string>;
  const std::string a_limit(kLineLimit, 'a');
  const std::string nul_limit(kLineLimit, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"a line of the limit ends at its line end", a_limit + "\r\nb", {a_limit, "b"}},
      {"a longer line goes on in the next", a_limit + "bc", {a_limit, "bc"}},
      {"NUL bytes count though dropped", nul_limit + "ab\r\n", {"", "ab"}},
      {"NUL and kept bytes together", std::string(kLineLimit - 2, '\0') + "abc", {"ab", "c"}},
      // A lone line feed and the carriage return after it stay together in the next line.
      {"line feed that would leave no room for its pair", std::string(kLineLimit - 1, 'a') + "\n\rb",
       {std::string(kLineLimit - 1, 'a'), "\n\rb"}},
      {"line feed pair that fits", std::string(kLineLimit - 2, 'a') + "\n\rb",
       {std::string(kLineLimit - 2, 'a') + "\n\r", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put("S1", c.bytes);
    ASSERT_EQ(OpenTextFile("S1"), Outcome::kOk);
    EXPECT_EQ(ReadAll(), c.lines);
    CloseTextFile();
    ExpectTheSameAtOnce("S1", c.lines);
  }
}

// A 100 MB run of NUL bytes gives empty lines of kLineLimit bytes each. After the k-th read, at
// most k line limits plus one buffer have been read in total, so no line reads far ahead.
TEST_F(TextFileTest, AHundredMegabytesOfNulReachTheNextLineAfterBoundedWork) {
  WriteNulRun("S1", 100'000'000);
  const InjectedReads reads;
  ASSERT_EQ(OpenTextFile("S1"), Outcome::kOk);
  std::string line = "stale";
  // Three lines are enough to show the bound growing by one line limit per line.
  for (int k = 1; k <= 3; ++k) {
    const int steps_before = backend().steps();
    const std::size_t read_before = InjectedReads::bytes_read();
    ASSERT_FALSE(AtFileEnd());
    ASSERT_EQ(ReadTextLine(line), Outcome::kOk);
    EXPECT_EQ(line, "");
    EXPECT_LE(InjectedReads::bytes_read(), k * kLineLimit + kBuffer);
    // The break check ran for every buffer the line took.
    EXPECT_GE(backend().steps() - steps_before, static_cast<int>((InjectedReads::bytes_read() - read_before) / kBuffer));
  }
}

// The Break lands during the first line's read. Reading stops with kBreakExitCode before a full
// line limit of bytes has been read, and "*Break*" is printed on the EGA screen.
TEST_F(TextFileTest, ABreakDuringALongReadActsInsideIt) {
  WriteNulRun("S1", 100'000'000);
  const InjectedReads reads;
  SetScreenMode(Screen::kEga350);
  ASSERT_EQ(OpenTextFile("S1"), Outcome::kOk);
  backend().BreakAtStep(backend().steps() + 5);  // pressed while the first line is read
  int exit_code = -1;
  std::string line;
  try {
    while (!AtFileEnd()) ReadTextLine(line);
  } catch (const ReaderStop& stop) {
    exit_code = stop.exit_code;
  }
  EXPECT_EQ(exit_code, kBreakExitCode);
  EXPECT_LT(InjectedReads::bytes_read(), kLineLimit);  // within the first line
  EXPECT_EQ(PrintedAt(1, 1, 7), "*Break*");
}

}  // namespace
}  // namespace qv::test
