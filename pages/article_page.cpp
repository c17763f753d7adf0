#include "pages/article_page.h"

#include <array>
#include <string>

#include "charset/cp437.h"
#include "machine/colours.h"
#include "pages/file_notice.h"
#include "services/issue_files.h"
#include "services/issue_text.h"
#include "services/page_contract.h"
#include "services/print_at.h"
#include "services/screen_services.h"

namespace qv {
namespace {

constexpr int kArticleSection = 3;
constexpr int kFirstTextRow = 4;
constexpr int kTextColour = kYellow;
constexpr int kClosingColour = kRed;
constexpr int kClosingRow = 21;
constexpr int kClosingColumn = 30;

// One row per story page: its file, and "more..." under every page but the last.
constexpr std::array<ArticlePageRow, kStoryPages> kArticlePages = [] {
  std::array<ArticlePageRow, kStoryPages> rows{};
  for (int part = 1; part <= kStoryPages; ++part) {
    rows[static_cast<std::size_t>(part - 1)] = {kFirstStoryPage + part - 1,
                                                kStoryFileNames[static_cast<std::size_t>(part - 1)].text.data(),
                                                part == kStoryPages ? "<<END>>" : "more..."};
  }
  return rows;
}();

// The panel: shading in rows 4..20, columns 40..79; its text block in rows 5..19 from column 44.
constexpr int kPanelTopRow = 4;
constexpr int kPanelBottomRow = 20;
constexpr int kPanelLeftColumn = 40;
constexpr int kPanelWidth = 40;
constexpr char kShade = U'░'_cp437;

}  // namespace

const ArticlePageRow& ArticlePageRowFor(int page) {
  if (page <= kArticlePages.front().page) return kArticlePages.front();
  if (page >= kArticlePages.back().page) return kArticlePages.back();
  return kArticlePages[static_cast<std::size_t>(page - kArticlePages.front().page)];
}

void DrawAdPanel() {
  const std::string shading(kPanelWidth, kShade);
  for (int row = kPanelTopRow; row <= kPanelBottomRow; ++row) {
    PrintAt(row, kPanelLeftColumn, shading);
  }
  // Each text line covers the shading under it; the shading stays as a frame around them.
  PrintIssueText(IssueRole::kArticleAdPanel);
  SetTextColour(kTextColour);
}

void ArticlePage(const ArticlePageRow& row) {
  EnterPage(kArticleSection, row.page);
  DrawAdPanel();

  SetTextCursor(kFirstTextRow, 1);
  SetTextColour(kTextColour);
  // Streamed: each line is printed as soon as it is read.
  bool readable = OpenTextFile(row.file_name) == Outcome::kOk;
  if (readable) {
    std::string line;
    while (!AtFileEnd()) {
      if (ReadTextLine(line) != Outcome::kOk) {
        readable = false;
        break;
      }
      PrintText(line, LineEnd::kYes);
    }
    CloseTextFile();
  }
  // The notice stands where the text would have continued: row 4 when nothing could be read.
  if (!readable) PrintText(FileNotice(row.file_name), LineEnd::kYes);

  SetTextColour(kClosingColour);
  PrintAt(kClosingRow, kClosingColumn, row.closing_word, LineEnd::kYes);
}

}  // namespace qv
