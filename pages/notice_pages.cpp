#include "pages/notice_pages.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
void EditorialPage() {}
void SurveyPage() {}
void PreviewPage() {}
void LetterPage() {}
}  // namespace qv
