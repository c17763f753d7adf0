// The issue file: what a sound one holds, that packing it is reproducible, and that each kind of
// bad issue file is refused with its own message before anything of it is shown.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "issue_archive.h"
#include "issue_loading.h"
#include "pack.h"
#include "services/issue_text.h"
#include "tests/support/scratch_directory.h"

namespace qv::issue {
namespace {

// Reads the whole file in binary, so CR LF and every other byte reach the comparison unchanged.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The members of the built-in issue's file, as pack makes them.
IssueEntries SoundEntries() {
  IssueEntries entries;
  // IssueFileEntries returns an empty string on success and a message otherwise; the message is
  // shown if it fails.
  EXPECT_EQ(IssueFileEntries(QV_ISSUE_DIR, entries), "");
  return entries;
}

// A zip of `entries` made with libzip; `tweak` may change a member after it is added.
std::string Zip(const IssueEntries& entries,
                const std::function<void(zip_t*, zip_uint64_t, const std::string&)>& tweak = {}) {
  // The scratch folder lives only for this call; the archive's bytes are read out before it is
  // removed.
  const test::ScratchDirectory scratch("qv-issue-file");
  const std::string path = scratch.PathOf("issue.qvz");
  int code = 0;
  // ZIP_TRUNCATE starts from an empty archive even if the path already holds one.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, bytes] : entries) {
    // With freep 0, libzip does not take the buffer, so the bytes must stay valid until zip_close,
    // which writes them. entries outlives this function, which keeps them valid.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(index, 0) << name;
    // The tweak runs after the member is added and before the archive is closed, so attribute and
    // encryption changes are written with it.
    if (tweak) tweak(archive, static_cast<zip_uint64_t>(index), name);
  }
  EXPECT_EQ(zip_close(archive), 0);
  return ReadBytes(path);
}

// Starts from the sound members so that each bad case differs from a good issue by one change
// only.
std::string Zipped(const std::function<void(IssueEntries&)>& change) {
  auto entries = SoundEntries();
  change(entries);
  return Zip(entries);
}

// Where `from` stands in the archive (local header and central directory alike), `to`.
std::string Renamed(std::string bytes, const std::string& from, const std::string& to) {
  // The search resumes after the replacement, so a to that contains from is not replaced again.
  // Only equal-length names keep the zip's recorded name lengths and offsets consistent.
  for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
    bytes.replace(at, from.size(), to);
  }
  return bytes;
}

struct BadFile {
  const char* name;
  std::function<std::string()> bytes;
  // The message is what follows the archive's path in OpenIssue's result.
  std::string message;  // what the one line says after the file's name: ": what", or "/member:line:column: what"
};

class BadIssueFile : public testing::TestWithParam<BadFile> {};

// The refused file must leave the reader's current texts alone, which the date fact checked before
// and after shows.
TEST_P(BadIssueFile, IsRefusedWithItsMessageAndNothingOfItIsShown) {
  const test::ScratchDirectory scratch("qv-bad-issue");
  const std::string path = scratch.PathOf("quorvane-bad.qvz");
  scratch.Write("quorvane-bad.qvz", GetParam().bytes());
  const std::string shown_before(IssueFact(Fact::kDate));
  EXPECT_EQ(OpenIssue(path), path + GetParam().message);
  EXPECT_EQ(IssueFact(Fact::kDate), shown_before);
}

// Exactly 1048576 bytes, the per-member limit the messages name.
const std::string kMegabyte(std::size_t{1} << 20, 'x');

// MemberTooLarge is one byte over the limit. The truncated files lose the archive's end, so they
// read as no zip at all. Duplicate adds a member under a same-length name and then renames it in
// the bytes, since libzip would not add the same name twice.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BadIssueFile,
    testing::Values(
        BadFile{"NotAZip", [] { return std::string("facts.txt\ntitle = The Quorvane\n"); },
                ": this is not an issue file (not a zip archive)"},
        BadFile{"Truncated", [] { const auto whole = Zip(SoundEntries()); return whole.substr(0, whole.size() / 2); },
                ": this is not an issue file (not a zip archive)"},
        BadFile{"TruncatedAtItsEnd", [] { const auto whole = Zip(SoundEntries()); return whole.substr(0, whole.size() - 10); },
                ": this is not an issue file (not a zip archive)"},
        BadFile{"MemberTooLarge", [] { return Zipped([](IssueEntries& e) { e["S1"] = kMegabyte + "x"; }); },
                ": the issue file is refused: \"S1\" is larger than 1048576 bytes"},
        BadFile{"TooLargeInAll",
                [] {
                  // Eight members of 1 MiB each reach 8388608 bytes, and the sound members on top
                  // push the total over.
                  return Zipped([](IssueEntries& e) {
                    for (int i = 0; i < 8; ++i) e["extra/" + std::to_string(i)] = kMegabyte;
                  });
                },
                ": the issue file is refused: its members hold more than 8388608 bytes"},
        BadFile{"TooManyMembers",
                [] {
                  // 256 extra members on top of the sound issue's members make the reported 295,
                  // so the sound issue has 39.
                  return Zipped([](IssueEntries& e) {
                    for (int i = 0; i < 256; ++i) e["extra/" + std::to_string(i)] = "";
                  });
                },
                ": the issue file has 295 members; an issue has at most 256"},
        BadFile{"StepsOut", [] { return Zipped([](IssueEntries& e) { e["text/../../evil"] = "x"; }); },
                ": the issue file is refused: \"text/../../evil\" steps out of the issue with \"..\""},
        BadFile{"AbsolutePath", [] { return Zipped([](IssueEntries& e) { e["/etc/evil"] = "x"; }); },
                ": the issue file is refused: \"/etc/evil\" is an absolute path"},
        BadFile{"Backslash", [] { return Zipped([](IssueEntries& e) { e["text\\evil.txt"] = "x"; }); },
                ": the issue file is refused: \"text\\evil.txt\" holds a backslash"},
        BadFile{"Duplicate",
                [] { return Renamed(Zipped([](IssueEntries& e) { e["facts.tzt"] = e["facts.txt"]; }), "facts.tzt", "facts.txt"); },
                ": the issue file is refused: two members have the same name"},
        BadFile{"Link",
                [] {
                  return Zip(SoundEntries(), [](zip_t* archive, zip_uint64_t index, const std::string& name) {
                    // On a Unix archive, a member's file mode sits in the upper 16 bits of its
                    // external attributes; S_IFLNK marks it as a symbolic link.
                    if (name == "S3") zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
                  });
                },
                ": the issue file is refused: \"S3\" is a link"},
        BadFile{"Encrypted",
                [] {
                  // The letter text is stored with AES-256 encryption, which the reader must
                  // refuse rather than try to open.
                  return Zip(SoundEntries(), [](zip_t* archive, zip_uint64_t index, const std::string& name) {
                    if (name == "text/letter.txt") zip_file_set_encryption(archive, index, ZIP_EM_AES_256, "secret");
                  });
                },
                ": the issue file is refused: \"text/letter.txt\" is encrypted"},
        BadFile{"MissingManifest", [] { return Zipped([](IssueEntries& e) { e.erase("issue.txt"); }); },
                "/issue.txt:1:1: the manifest is missing \u2014 quorvane-issue pack makes issue files"},
        BadFile{"NewerFormat", [] { return Zipped([](IssueEntries& e) { e["issue.txt"] = "format = 2\n"; }); },
                "/issue.txt:1:1: the issue file's format is \"2\" \u2014 this reader opens format 1"},
        BadFile{"MissingText", [] { return Zipped([](IssueEntries& e) { e.erase("text/letter.txt"); }); },
                "/text/letter.txt:1:1: the file is missing or cannot be read \u2014 every issue has the text of the "
                "letter here"},
        BadFile{"MissingStoryPage", [] { return Zipped([](IssueEntries& e) { e.erase("S7"); }); },
                "/S7:1:1: the story page is missing or cannot be read \u2014 the story has 12 pages, S1 to S12, each a "
                "file of this name"},
        BadFile{"MissingPortrait", [] { return Zipped([](IssueEntries& e) { e.erase("PORTRAIT.QVP"); }); },
                "/PORTRAIT.QVP:1:1: the editor's portrait is missing \u2014 give portrait.png (the build converts it) or "
                "PORTRAIT.QVP"},
        BadFile{"BadText", [] { return Zipped([](IssueEntries& e) { e["text/letter.txt"] = "|Dear editor,\x07|\n"; }); },
                "/text/letter.txt:1:1: control character 7 is not allowed (character 13) \u2014 a text line is |written "
                "between bars|, {fact} inserts a fact, # starts a comment"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Sample issues as the build packs them: each opens, and shows what its folder shows.
class SampleIssueFile : public testing::TestWithParam<const char*> {
 protected:
  // UseIssue replaces the reader-wide texts, so each test puts the built-in issue back; later
  // tests would otherwise see a sample's facts.
  void TearDown() override { UseBuiltInIssue(); }
};

// Loading the packed .qvz and loading the source folder must agree on every role's lines, every
// fact and both grids.
TEST_P(SampleIssueFile, OpensWithTheTextsAndFilesOfItsFolder) {
  const std::string folder = std::string(QV_SOURCE_DIR "/issues/") + GetParam();
  auto from_file = LoadIssue(std::string(QV_SAMPLE_ISSUE_FILES_DIR "/quorvane-") + GetParam() + ".qvz");
  auto from_folder = LoadIssue(folder);
  ASSERT_TRUE(std::holds_alternative<LoadedIssue>(from_file)) << std::get<std::string>(from_file);
  ASSERT_TRUE(std::holds_alternative<LoadedIssue>(from_folder)) << std::get<std::string>(from_folder);
  const auto& file = std::get<LoadedIssue>(from_file);
  const auto& open_folder = std::get<LoadedIssue>(from_folder);
  EXPECT_EQ(file.texts.roles, open_folder.texts.roles);
  EXPECT_EQ(file.texts.facts, open_folder.texts.facts);
  EXPECT_EQ(file.texts.grid_digits, open_folder.texts.grid_digits);
  EXPECT_EQ(file.texts.grid_hidden, open_folder.texts.grid_hidden);
  // The file's members are held in memory; the folder's own files are read from the folder.
  EXPECT_TRUE(file.files.folder.empty());
  // A loaded issue file keeps all 13 of its members in memory and has no folder to read from.
  EXPECT_EQ(file.files.held.size(), 13u);
  EXPECT_EQ(open_folder.files.folder, folder);
  for (const auto& [name, bytes] : file.files.held) {
    const auto held = open_folder.files.held.find(name);
    // The folder's copy of a member is either held in memory by the folder load or read from the
    // folder's file; either way its bytes must equal the packed member's.
    EXPECT_EQ(held == open_folder.files.held.end() ? ReadBytes(std::filesystem::path(folder) / name) : held->second, bytes)
        << name;
  }
  // Once used, the reader's texts are the issue's.
  UseIssue(std::get<LoadedIssue>(std::move(from_file)));
  // Facts are indexed by the Fact value cast to size_t; once UseIssue runs, IssueFact must answer
  // from the loaded issue.
  EXPECT_EQ(std::string(IssueFact(Fact::kDate)), open_folder.texts.facts[static_cast<std::size_t>(Fact::kDate)]);
}

INSTANTIATE_TEST_SUITE_P(Issues, SampleIssueFile, testing::Values("1995-01-09", "1995-01-16"));

// The packed built-in issue must match the compiled-in texts line for line, plus every fact and
// every cell of both grids.
TEST(BuiltInIssueFile, HoldsExactlyTheBuiltInTexts) {
  auto loaded = LoadIssue(QV_BUILT_IN_ISSUE_FILE);
  ASSERT_TRUE(std::holds_alternative<LoadedIssue>(loaded)) << std::get<std::string>(loaded);
  const auto& texts = std::get<LoadedIssue>(loaded).texts;
  for (const auto& role : kIssueRoles) {
    const auto& lines = texts.roles[static_cast<std::size_t>(role.role)];
    ASSERT_EQ(lines.size(), role.lines.size()) << role.name;
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], role.lines[i]) << role.name << " line " << i + 1;
  }
  for (std::size_t fact = 0; fact < kIssueFactCount; ++fact) {
    EXPECT_EQ(texts.facts[fact], IssueFact(static_cast<Fact>(fact))) << IssueFactName(static_cast<Fact>(fact));
  }
  for (int row = 0; row < kIssueGridSize; ++row) {
    for (int column = 0; column < kIssueGridSize; ++column) {
      EXPECT_EQ(texts.grid_digits[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], IssueGridDigit(row, column));
      EXPECT_EQ(texts.grid_hidden[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], IssueGridHidden(row, column));
    }
  }
}

// The same issue packed twice, a moment apart, is the same bytes, and unpacks to what was packed.
TEST(PackIssue, IsReproducible) {
  // Packing twice into different names must give identical bytes, which rules out timestamps or
  // ordering that vary between runs. Unpacking the result must give back exactly the entries
  // IssueFileEntries lists.
  const test::ScratchDirectory scratch("qv-pack");
  ASSERT_EQ(PackIssue(QV_ISSUE_DIR, scratch.path() / "a.qvz"), "");
  ASSERT_EQ(PackIssue(QV_ISSUE_DIR, scratch.path() / "b.qvz"), "");
  const auto a = ReadBytes(scratch.path() / "a.qvz");
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, ReadBytes(scratch.path() / "b.qvz"));
  const auto entries = ReadIssueArchive(a);
  ASSERT_TRUE(std::holds_alternative<IssueEntries>(entries)) << std::get<std::string>(entries);
  EXPECT_EQ(std::get<IssueEntries>(entries), SoundEntries());
}

}  // namespace
}  // namespace qv::issue
