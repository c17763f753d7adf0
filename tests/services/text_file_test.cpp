#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "services_fixture.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh directory of its own, the current directory while it runs.
class TextFileTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "qv-text-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    fs::current_path(directory_);
  }
  void TearDown() override {
    CloseTextFile();
    fs::current_path(previous_);
    fs::remove_all(directory_);
  }
  static void Write(const std::string& name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::vector<std::string> ReadAll() {
    std::vector<std::string> lines;
    std::string line;
    while (!AtFileEnd() && lines.size() < 100) {
      EXPECT_EQ(ReadTextLine(line), Outcome::kOk);
      lines.push_back(line);
    }
    return lines;
  }

 private:
  fs::path previous_;
  fs::path directory_;
};

TEST_F(TextFileTest, TextLineRules) {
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
    Write("S1", c.bytes);
    ASSERT_EQ(OpenTextFile("S1"), Outcome::kOk);
    EXPECT_EQ(ReadAll(), c.lines);
    std::string line = "stale";
    EXPECT_EQ(ReadTextLine(line), Outcome::kFileError);  // past the end
    EXPECT_EQ(line, "");
    CloseTextFile();
  }
}

TEST_F(TextFileTest, LinesLongerThanTheBufferStreamWhole) {
  const std::string long_line(10000, 'q');
  Write("S2", long_line + "\r\n" + long_line);
  ASSERT_EQ(OpenTextFile("S2"), Outcome::kOk);
  EXPECT_EQ(ReadAll(), (std::vector<std::string>{long_line, long_line}));
}

TEST_F(TextFileTest, OnlyRegularFilesOfTheCurrentDirectoryOpen) {
  fs::create_directory("S3");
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

TEST_F(TextFileTest, ReadingWithoutAnOpenFileFails) {
  std::string line;
  EXPECT_EQ(ReadTextLine(line), Outcome::kFileError);
  EXPECT_TRUE(AtFileEnd());
  Write("S8", "x\r\n");
  ASSERT_EQ(OpenTextFile("S8"), Outcome::kOk);
  CloseTextFile();
  EXPECT_EQ(ReadTextLine(line), Outcome::kFileError);
}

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

}  // namespace
}  // namespace qv::test
