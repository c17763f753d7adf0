// Turns currentPage into a call of exactly one page routine.
#include "puzzles/crossword/crossword_page.h"
#include "puzzles/numbergrid/number_grid.h"
#include "pages/article_page.h"
#include "pages/notice_pages.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"

namespace qv {

void DispatchPage() {
  PageState& state = ThePage();
  // The one wrap-around of the pages: the reading loop steps one past either end and lets it
  // come round here.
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
    default: ArticlePage(ArticlePageRowFor(state.currentPage)); break;  // pages 8..19
  }
}

}  // namespace qv
