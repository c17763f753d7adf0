/*
 * Makes the album by replaying the reader once for every planned screen. ShowScreen runs the
 * reader headless under the screen's key script until the script is used up, checks that it
 * stopped on the planned screen and page, and hands back the display. PlayedPicture turns that
 * display into a PNG and text regions. WriteAlbum writes each page's pictures, then the page, and
 * finally index.html, stopping at the first failure. Each screen gets a fresh backend and Session.
 */
#include "album_writer.h"

#include <optional>
#include <vector>

#include "album_html.h"
#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/display.h"
#include "reader/reader.h"
#include "reader/reader_state.h"
#include "screen_files/image_io.h"
#include "screen_files/safe_file_write.h"
#include "screen_out/monitor_picture.h"
#include "services/machine.h"
#include "services/session.h"

namespace qv::album {
namespace {

// The shown screen's PNG, or nullopt with `error`.
std::optional<std::string> PlayedPicture(const AlbumScreen& screen, std::vector<TextRegion>& text,
                                         std::string& error) {
  const std::optional<Display> shown = ShowScreen(screen, error);
  if (!shown) return std::nullopt;
  const Display& display = *shown;
  // The text is filled in before encoding, so on a failed encoding the caller is left with text
  // but no picture.
  text = ScreenTextRegions(display);
  std::string why;
  auto png = EncodePng(MonitorPicture(display), &why);
  if (!png) error = "the picture of " + screen.image + " could not be made: " + why;
  return png;
}

bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  const WriteOutcome written = WriteFileSafely(path.string(), bytes);
  // The outcome converts to true on success; on failure its own error text is added to the path.
  if (!written) error = "cannot write " + path.string() + ": " + written.error;
  return static_cast<bool>(written);
}

}  // namespace

std::optional<Display> ShowScreen(const AlbumScreen& screen, std::string& error) {
  auto keys = ParseKeyScript(screen.keys, error);
  if (!keys) return std::nullopt;
  // The backend takes the parsed key events, and running out of them ends RunReader with
  // ReaderStop.
  HeadlessBackend backend(std::move(*keys));
  const Session session(backend);
  try {
    RunReader();
  } catch (const ReaderStop&) {
    // the script is used up: the screen is shown
  }
  // A matching screen kind alone is not accepted: the reader's current page must match as well.
  if (TheDisplay().screen != screen.screen || ThePage().currentPage != screen.page) {
    error = "the keys '" + screen.keys + "' lead to page " + std::to_string(ThePage().currentPage) +
            ", not to the screen " + screen.image;
    return std::nullopt;
  }
  // Returns a copy of the display, made before the session and the backend go out of scope.
  return TheDisplay();
}

bool WriteAlbum(const std::filesystem::path& out, std::string& error) {
  std::error_code failure;
  // Makes out as well as images/, and a folder that already exists is not a failure.
  std::filesystem::create_directories(out / "images", failure);
  if (failure) {
    error = "cannot make " + (out / "images").string() + ": " + failure.message();
    return false;
  }
  const std::vector<AlbumPage> plan = AlbumPlan();
  for (std::size_t i = 0; i < plan.size(); ++i) {
    std::vector<ShownScreen> shown;
    for (const AlbumScreen& screen : plan[i].screens) {
      std::vector<TextRegion> text;
      const auto png = PlayedPicture(screen, text, error);
      // A screen's picture is written before the page that shows it; on a failure the files
      // already written stay in place.
      if (!png || !Write(out / "images" / (screen.image + ".png"), *png, error)) return false;
      shown.push_back({&screen, std::move(text)});
    }
    // The neighbour pointers point into plan, which lives until the function returns.
    const auto* previous = i > 0 ? &plan[i - 1] : nullptr;
    const auto* next = i + 1 < plan.size() ? &plan[i + 1] : nullptr;
    if (!Write(out / plan[i].file, AlbumPageHtml(plan[i], shown, previous, next), error)) return false;
  }
  return Write(out / "index.html", ContentsHtml(plan), error);
}

}  // namespace qv::album
