#include "pages/article_page.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
const ArticlePageRow& ArticlePageRowFor(int) { static const ArticlePageRow row{8, "S1", "more..."}; return row; }
void ArticlePage(const ArticlePageRow&) {}
void DrawAdPanel() {}
}  // namespace qv
