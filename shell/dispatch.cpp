// Turns currentPage into a call of exactly one page routine.
#include "art/doodle.h"
#include "crossword/crossword_page.h"
#include "numbergrid/number_grid.h"
#include "pages/article_page.h"
#include "pages/notice_pages.h"
#include "shell/reader_state.h"

namespace qv {

void DispatchPage() {
  ReaderState& state = State();
  // Out-of-range pages wrap around: 0 becomes 19 and 20 becomes 1. The checks run in order, so a
  // value already wrapped to 19 is not wrapped again.
  if (state.currentPage < 1) state.currentPage = kPageCount;
  if (state.currentPage > kPageCount) state.currentPage = 1;
  switch (state.currentPage) {
    case 1: EditorialPage(); break;
    case 2: SurveyPage(); break;
    case 3: PreviewPage(); break;
    case 4: DoodleOfferPage(); break;
    case 5: LetterPage(); break;
    case 6: NumberGridPage(); break;
    case 7: CrosswordPage(); break;
    // Every page from 8 to 19 shares ArticlePage, which gets the page's row from
    // ArticlePageRowFor.
    default: ArticlePage(ArticlePageRowFor(state.currentPage)); break;  // pages 8..19
  }
}

}  // namespace qv
