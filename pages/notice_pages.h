// The built-in pages of section 1: editorial, survey, preview, the doodle's offer and the letter.
// Each records its page, shows the numbers, clears the body, draws the whole page and returns
// without waiting.
#pragma once

namespace qv {

// Page 1: the picture (PORTRAIT.QVP) at the body's right edge, "EDITORIAL: " and 18 lines over it.
void EditorialPage();
// Page 2: the white body, the red flag with its leaf, and the 11 survey lines.
void SurveyPage();
// Page 3: the single-line box with next week's story, and the announcement under it.
void PreviewPage();
// Page 4: offers the doodle, reads one key; D or d runs DrawDoodle, any other key shows the
// farewell line. Returns without waiting for a further key.
void DoodleOfferPage();
// Page 5: the comments panel, the letter, an empty line and the submission line in red.
// Leaves the viewport on the whole screen, as the panel does.
void LetterPage();

}  // namespace qv
