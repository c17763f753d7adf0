// The built-in pages of section 1: editorial, survey, preview and letter.
#pragma once

namespace qv {

void EditorialPage();
void SurveyPage();
void PreviewPage();
void LetterPage();

}  // namespace qv
