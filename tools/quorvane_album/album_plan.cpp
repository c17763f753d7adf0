#include "album_plan.h"

#include "charset/cp437.h"
#include "machine/screen_geometry.h"
#include "services/issue_files.h"
#include "services/issue_text.h"

namespace qv::album {
namespace {

constexpr int kPages = 19;

AlbumPage ReadingPage(int page, const std::string& part, const std::string& name, std::vector<AlbumScreen> screens) {
  const std::string number = (page < 10 ? "0" : "") + std::to_string(page);
  return {"page-" + number + ".html", part,
          "Page " + std::to_string(page) + " of " + std::to_string(kPages) + ": " + name,
          "Page " + std::to_string(page), std::move(screens)};
}

}  // namespace

std::vector<AlbumPage> AlbumPlan() {
  std::vector<AlbumPage> plan;
  plan.push_back({"title.html", "Opening", "Title screen", "Title",
                  {{"title", "", Screen::kVga480, 0, "",
                    "The title screen: THE QUORVANE and CYBER-WEEKLY in large drawn letters over a red maple leaf, "
                    "a yellow badge with THE FUTURE NOW, and the issue's volume, publisher and date in a box below."}}});
  plan.push_back({"help.html", "Opening", "Help", "Help",
                  {{"help", "x", Screen::kEga350, 0, "",
                    "The help screen in the page frame: a blue globe in a white box above the advertisers' notice "
                    "on the left, and the keys explained on the right."}}});
  plan.push_back({"issue-index.html", "Opening", "Index", "Index",
                  {{"index", "xy", Screen::kEga350, 0, "",
                    "The index page: an open book drawn on the left, and the four sections to choose from on the "
                    "right."}}});

  const std::string one = "Section 1";
  plan.push_back(ReadingPage(1, one, "Editorial",
                             {{"page-01", "xyA", Screen::kEga350, 1, "",
                               "The editorial, with a drawn portrait of the editor on the right, captioned (Me!)."}}));
  plan.push_back(ReadingPage(2, one, "Reader poll",
                             {{"page-02", "xyA+", Screen::kEga350, 2, "",
                               "The reader poll, printed over a large drawn flag with a red maple leaf."}}));
  plan.push_back(ReadingPage(3, one, "Next week",
                             {{"page-03", "xyA++", Screen::kEga350, 3, "",
                               "A boxed preview of next week's short story."}}));
  plan.push_back(ReadingPage(4, one, "The editor's doodle",
                             {{"page-04", "xyA+++", Screen::kEga350, 4, "The offer",
                               "The page offers to draw the editor's doodle."},
                              {"page-04-doodle", "xyA+++D", Screen::kEga350, 4, "The doodle, drawn",
                               "The editor's doodle: a looping curve of long petals drawn in a fine line across the "
                               "page, with THAT'S HARD WORK! printed down the right edge."}}));
  plan.push_back(ReadingPage(5, one, "A reader's letter",
                             {{"page-05", "xyA+++++", Screen::kEga350, 5, "",
                               "A reader's letter beside a panel of circles in many colours, and a box asking "
                               "readers to send comments."}}));

  const std::string two = "Section 2: puzzles";
  plan.push_back(ReadingPage(6, two, "KalkoPUZZLE",
                             {{"page-06", "xyB", Screen::kEga350, 6, "The offer",
                               "The page introduces the number-grid puzzle and offers to play it."},
                              {"page-06-puzzle", "xyBP", Screen::kEga350, 6, "The puzzle",
                               "The KalkoPUZZLE: a 5 by 5 grid of digits with shaded hidden cells, the row totals on "
                               "the right and the column totals below, and its keys on the right."}}));
  plan.push_back(ReadingPage(7, two, "Crossword",
                             {{"page-07", "xyC", Screen::kEga350, 7, "The offer",
                               "The page introduces the crossword and offers to play it."},
                              {"page-07-crossword", "xyCP", Screen::kEga350, 7, "The crossword",
                               "The crossword: a board of 9 by 16 squares with numbered blue squares and green "
                               "blocks, ON SCREEN CROSSWORD down the left edge, the keys and the first clue on the "
                               "right above a shaded notice."}}));

  const std::string story = Cp437ToUtf8(IssueFact(Fact::kStoryTitle));
  const std::string three = "Section 3: " + story + ", a short story";
  for (int part = 1; part <= kStoryPages; ++part) {
    const int page = kFirstStoryPage + part - 1;
    const std::string image = "page-" + std::string(page < 10 ? "0" : "") + std::to_string(page);
    plan.push_back(ReadingPage(page, three, story + ", part " + std::to_string(part),
                               {{image, "xyD" + std::string(static_cast<std::size_t>(part - 1), '+'),
                                 Screen::kEga350, page, "",
                                 "Part " + std::to_string(part) + " of the short story on the left, beside a shaded "
                                 "advertisement panel on the right."}}));
  }

  plan.push_back({"closing.html", "Closing", "Closing screen", "Closing",
                  {{"closing", "xy{Esc}", Screen::kText, 0, "",
                    "The closing screen in text mode: green-on-red shading around a double-lined box with the "
                    "publisher's contact details, and an invitation to write in below."}}});
  return plan;
}

}  // namespace qv::album
