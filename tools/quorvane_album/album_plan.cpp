/*
 * Makes the album's plan by walking the screen list and its album words side by side, index for
 * index. A screen whose words name an album file starts a new page, and any other screen joins the
 * page before it. The story's title is taken from the issue's facts and converted to UTF-8 to fill
 * in "{story}".
 */
#include "album_plan.h"

#include "charset/cp437.h"
#include "reader/screen_list.h"
#include "machine/screen_geometry.h"
#include "services/issue_files.h"
#include "services/issue_text.h"

namespace qv::album {
namespace {

// The list's words with the issue's own put in: "{story}" is the story's title.
std::string WithIssueWords(std::string_view text, const std::string& story) {
  std::string out(text);
  constexpr std::string_view kStory = "{story}";
  // The search resumes after the inserted title, so a title that itself contains "{story}" is not
  // expanded again; for example, "{story}, part 2" with the story "X" becomes "X, part 2".
  for (std::size_t at = out.find(kStory); at != std::string::npos; at = out.find(kStory, at + story.size())) {
    out.replace(at, kStory.size(), story);
  }
  return out;
}

}  // namespace

std::vector<AlbumPage> AlbumPlan() {
  const std::string story = Cp437ToUtf8(IssueFact(Fact::kStoryTitle));
  const auto screens = ScreenList();
  const auto words = ScreenListAlbumWords();
  std::vector<AlbumPage> plan;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    // words is read at the screen's own index, so ScreenListAlbumWords must give an entry for
    // every screen and in the same order.
    const AlbumWords& said = words[i];
    // The first screen always opens a page, even without a file name, so plan.back() below never
    // runs on an empty plan.
    if (!said.album.empty() || plan.empty()) {
      plan.push_back({std::string(said.album), WithIssueWords(said.part, story), WithIssueWords(said.title, story),
                      std::string(said.short_title), {}});
    }
    const ListedScreen& screen = screens[i];
    plan.back().screens.push_back({std::string(screen.name), std::string(screen.keys), screen.screen, screen.page,
                                   std::string(said.caption), WithIssueWords(said.alt, story)});
  }
  return plan;
}

}  // namespace qv::album
