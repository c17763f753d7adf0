// Pages 8 to 19: one article file each, beside the shaded advertisement panel.
#pragma once

namespace qv {

struct ArticlePageRow {
  int page;
  const char* file_name;
  const char* closing_word;
};

// The row of an article page (8..19).
const ArticlePageRow& ArticlePageRowFor(int page);

void ArticlePage(const ArticlePageRow& row);
// The shaded panel at rows 4..20, columns 40..79, in the current foreground colour.
void DrawAdPanel();

}  // namespace qv
