// Page 2: the reader survey printed over the red-and-white flag with its leaf.
#include <array>
#include <cstddef>

#include "art/graphics.h"
#include "machine/colours.h"
#include "pages/notice_pages.h"
#include "services/issue_text.h"
#include "services/page_contract.h"
#include "services/print_at.h"
#include "services/screen_services.h"

namespace qv {
namespace {

// The leaf's outline after its first edge (0, -80) to (10, -60), in window units; it closes on
// its starting point and is symmetric about x = 0, the stem between (1, -18) and (-1, -18).
constexpr RealPoint kLeafOutline[] = {
    {20, -65}, {15, -45}, {30, -55}, {30, -50}, {50, -55}, {45, -40}, {52, -40},
    {30, -20}, {35, -15}, {1, -18},  {3, 10},   {-3, 10},  {-1, -18}, {-35, -15},
    {-30, -20}, {-52, -40}, {-45, -40}, {-50, -55}, {-30, -50}, {-30, -55}, {-15, -45},
    {-20, -65}, {-10, -60}, {0, -80},
};

void DrawFlag() {
  // The box's bottom edge (y = 50) lies below the window's bottom (42): it is clipped away and
  // the bars run down to the bottom of the body.
  DrawLine(RealPoint{-180, -100}, RealPoint{180, 50}, kRed, LineKind::kBoxOutline);
  DrawLine(RealPoint{-80, -100}, RealPoint{-80, 50}, kRed);
  DrawLine(RealPoint{80, -100}, RealPoint{80, 50}, kRed);

  DrawLine(RealPoint{0, -80}, RealPoint{10, -60}, kRed);
  for (const RealPoint& point : kLeafOutline) DrawLine(PenPoint{}, point, kRed);

  FloodFill(RealPoint{-120, 0}, kRed, kRed);  // left bar
  FloodFill(RealPoint{120, 0}, kRed, kRed);   // right bar
  FloodFill(RealPoint{0, 0}, kRed, kRed);     // from the stem: the whole leaf
}

}  // namespace

void SurveyPage() {
  EnterPage(1, 2);
  FloodFill(IntPoint{30, 30}, kWhite, kWhite);  // the cleared body turns white

  SetWindow(-180, -100, 180, 42, WindowForm::kYDown);
  DrawFlag();

  SetTextColour(kYellow);
  PrintIssueText(IssueRole::kSurvey);
  ResetWindow();
}

}  // namespace qv
