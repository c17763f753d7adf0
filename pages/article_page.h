// Pages 8 to 19: one article file each, beside the shaded advertisement panel.
#pragma once

namespace qv {

struct ArticlePageRow {
  int page;
  const char* file_name;
  const char* closing_word;
};

// The row of an article page (8..19); a page outside that range gets the nearest row.
const ArticlePageRow& ArticlePageRowFor(int page);

// Draws the page of `row`: numbers, panel, the article file from row 4 in yellow, and the
// closing word at row 21, column 30 in red. A file that cannot be opened or read leaves the
// notice FileNotice (pages/file_notice.h) where its text would stand.
void ArticlePage(const ArticlePageRow& row);
// The shaded panel at rows 4..20, columns 40..79, in the current foreground colour.
// Leaves the foreground colour 14 and the cursor at row 20, column 1.
void DrawAdPanel();

}  // namespace qv
