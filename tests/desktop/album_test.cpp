// quorvane-album end to end, as its users call it: built beside the tests in the same tree.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "charset/cp437.h"
#include "screen_files/image_io.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Escapes the four characters `&`, `<`, `>` and `"` so that the story text can be searched for as
// it appears in the HTML; any other byte is copied unchanged.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// Runs the command through `std::system` and returns its exit status, or -1 when the shell did not
// exit normally, such as when it was ended by a signal.
int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Builds the album once for the whole suite; each test then inspects the files it wrote.
class Album : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path tool = QV_ALBUM_PROGRAM;
    // The process id in the folder name keeps separate test runs from writing into the same album
    // folder.
    out_ = fs::path(testing::TempDir()) / ("qv_album_" + std::to_string(getpid()));
    // Clears anything left under the same name, so that stale pages cannot satisfy the file
    // counts.
    fs::remove_all(out_);
    // The program runs from the issue-files folder with the output folder as its only argument,
    // and its standard output is discarded. The album counts as made only on exit status 0.
    made_ = Shell("cd '" QV_ISSUE_FILES_DIR "' && '" + tool.string() + "' '" + out_.string() + "' >/dev/null") == 0;
  }
  static void TearDownTestSuite() { fs::remove_all(out_); }
  void SetUp() override {
    // If the build failed, every test stops here with one clear message instead of failing later
    // on missing files.
    ASSERT_TRUE(made_) << "quorvane-album failed";
  }

  static inline fs::path out_;
  static inline bool made_ = false;
};

// Only regular files at the top level count as pages, so the images folder is left out of that
// count.
TEST_F(Album, HoldsAPageForEveryScreenAndEveryPictureAt4To3) {
  std::set<std::string> pages, pictures;
  for (const auto& entry : fs::directory_iterator(out_)) {
    if (entry.is_regular_file()) pages.insert(entry.path().filename().string());
  }
  for (const auto& entry : fs::directory_iterator(out_ / "images")) pictures.insert(entry.path().filename().string());
  EXPECT_EQ(pages.size(), 1u + 3u + 19u + 1u);  // contents, opening three, 19 pages, closing
  for (const char* page : {"index.html", "title.html", "help.html", "issue-index.html", "page-01.html",
                           "page-09.html", "page-19.html", "closing.html"}) {
    EXPECT_TRUE(pages.count(page)) << page;
  }
  // With the doodle drawn and skipped, and each puzzle played, solved and left.
  EXPECT_EQ(pictures.size(), 3u + 19u + 8u + 1u);
  // 1280x960 is 4:3, and every picture must both decode as a PNG and have this size.
  for (const std::string& picture : pictures) {
    const auto png = ReadPng((out_ / "images" / picture).string());
    ASSERT_TRUE(png.has_value()) << picture;
    EXPECT_EQ(png->width_px, 1280) << picture;
    EXPECT_EQ(png->height_px, 960) << picture;
  }
}

TEST_F(Album, EveryLinkAndPictureIsThereAndEveryPictureHasAnAltText) {
  // Group 2 captures the quoted target of any `href` or `src` attribute.
  const std::regex link(R"((href|src)="([^"]*)\")");
  const std::regex picture(R"(<img [^>]*>)");
  for (const auto& entry : fs::directory_iterator(out_)) {
    if (entry.path().extension() != ".html") continue;
    const std::string html = Read(entry.path());
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) {
      const std::string target = (*it)[2];
      // A colon would mark a scheme such as http: or mailto:, so every target must stay inside the
      // album.
      EXPECT_EQ(target.find(':'), std::string::npos) << target << ": nothing from outside";
      // The part before `#` names the file. With no `#`, `substr(0, npos)` keeps the whole target.
      const std::size_t hash = target.find('#');
      const fs::path file = out_ / target.substr(0, hash);
      EXPECT_TRUE(fs::exists(file)) << target << " in " << entry.path().filename();
      if (hash != std::string::npos) {
        // A fragment must match an `id` attribute in the file it points into.
        EXPECT_NE(Read(file).find("id=\"" + target.substr(hash + 1) + "\""), std::string::npos) << target;
      }
    }
    for (std::sregex_iterator it(html.begin(), html.end(), picture), end; it != end; ++it) {
      // An alt text must have at least 20 characters and no quote mark, so an empty or one-word
      // alt fails.
      EXPECT_TRUE(std::regex_search(it->str(), std::regex(R"(alt="[^"]{20,}")"))) << it->str();
    }
  }
  // The contents page must name each of the five parts of the issue.
  const std::string contents = Read(out_ / "index.html");
  for (const char* part : {"Opening", "Section 1", "Section 2", "Section 3", "Closing"}) {
    EXPECT_NE(contents.find(part), std::string::npos) << part;
  }
}

// The screens a page shows after its first, each on its page and in the contents.
TEST_F(Album, EveryLaterScreenOfAPageHasItsPlaceInTheContents) {
  const std::string contents = Read(out_ / "index.html");
  const std::pair<const char*, const char*> screens[] = {
      {"page-04.html", "page-04-doodle"},   {"page-04.html", "page-04-skipped"}, {"page-06.html", "page-06-puzzle"},
      {"page-06.html", "page-06-solution"}, {"page-06.html", "page-06-advert"},  {"page-07.html", "page-07-crossword"},
      {"page-07.html", "page-07-solution"}, {"page-07.html", "page-07-advert"}};
  // Each screen needs three things: an anchored section on its page, its picture there, and a link
  // of the form page#screen in the contents.
  for (const auto& [page, image] : screens) {
    const std::string html = Read(out_ / page);
    EXPECT_NE(html.find(std::string("<section id=\"") + image + "\">"), std::string::npos) << image;
    EXPECT_NE(html.find(std::string("<img src=\"images/") + image + ".png\""), std::string::npos) << image;
    EXPECT_NE(contents.find(std::string("href=\"") + page + "#" + image + "\""), std::string::npos) << image;
  }
}

TEST_F(Album, Page9CarriesTheStoryFileInReadingOrderBeneathItsPicture) {
  const std::string html = Read(out_ / "page-09.html");
  std::size_t at = html.find("<img src=\"images/page-09.png\"");
  ASSERT_NE(at, std::string::npos);
  // The story file is read raw, because its bytes are CP437 and are converted line by line below.
  std::ifstream story(QV_ISSUE_FILES_DIR "/S2", std::ios::binary);
  for (std::string line; std::getline(story, line);) {
    // Removes the carriage return of a CRLF line ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Trims trailing spaces. For a line of only spaces, `find_last_not_of` returns npos, and npos
    // + 1 wraps to 0, so the whole line is erased and skipped.
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) continue;
    // The search starts at the previous match, which forces the lines to appear in file order
    // after the picture.
    const std::size_t found = html.find(Escaped(Cp437ToUtf8(line)), at);
    ASSERT_NE(found, std::string::npos) << line;
    at = found;  // each line after the one before
  }
  // The last story line must come before the "more..." text.
  EXPECT_LT(at, html.find("more..."));
  // The page must link back to page 8 and forward to page 10 with rel attributes.
  EXPECT_NE(html.find("<a href=\"page-08.html\" rel=\"prev\">"), std::string::npos);
  EXPECT_NE(html.find("<a href=\"page-10.html\" rel=\"next\">"), std::string::npos);
}

TEST_F(Album, PagesPassTheHtmlValidator) {
  // `command -v` exits nonzero when tidy is not on the PATH.
  if (Shell("command -v tidy >/dev/null") != 0) GTEST_SKIP() << "tidy is not installed";
  for (const auto& entry : fs::directory_iterator(out_)) {
    if (entry.path().extension() != ".html") continue;
    // tidy exits 0 only when it finds neither warnings nor errors, so a page with warnings also
    // fails.
    EXPECT_EQ(Shell("tidy -q -e '" + entry.path().string() + "'"), 0) << entry.path().filename();
  }
}

}  // namespace
}  // namespace qv
