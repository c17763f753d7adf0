// Any bytes as an article file, shown on its page (page 8, file S1) on the reading screen with
// its frame. No crash, no hang, and what the printing rules promise holds:
// - between any two steps the cursor stands inside the text viewport (rows 1 to 24), at a column
//   from 1 to 80 (a pending wrap keeps it at 80);
// - the page ends with its closing word at row 21, column 30 and the cursor at row 22, column 1;
// - the last screen row, outside the text viewport, never changes;
// - the header band and the emblem above the body stay as they were unless the text may reach
//   them: by scrolling the screen, or by moving the cursor up (codes 11, 12 and 30).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "pages/article_page.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"
#include "services/machine.h"
#include "services/services_state.h"
#include "services/session.h"
#include "tests/support/scratch_directory.h"

namespace {

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

// Checks the cursor at every step while `checking` is set. An article page never waits for a
// key and never ends the program, so every wait is a fault.
class RuleCheckingBackend final : public qv::Backend {
 public:
  void Step(const qv::Display&, qv::Keyboard&) override {
    if (!checking) return;
    const qv::ServicesState& services = qv::Services();
    Check(services.row >= services.first_row && services.row <= services.last_row);
    Check(services.column >= 1 && services.column <= qv::kTextColumns);
    Check(!services.pending_wrap || services.column == qv::kTextColumns);
  }
  void WaitForKey(const qv::Display&, qv::Keyboard&) override { __builtin_trap(); }
  void Poll(const qv::Display&, qv::Keyboard&) override { __builtin_trap(); }
  void WaitWhilePaused(const qv::Display&, qv::Keyboard&) override { __builtin_trap(); }
  void PaceDrawing(const qv::Display&, qv::Keyboard&, int) override {}
  void Bell() override {}
  double SecondsSinceMidnight() override { return 0; }
  void ShowFinalScreen(const qv::Display&) override { __builtin_trap(); }

  bool checking = false;
};

constexpr int kCellHeight_px = 14;
constexpr int kBodyTop_px = 40;
constexpr int kFirstTextRow = 4;
constexpr int kLastViewportRow = 24;
constexpr std::size_t kLineLimit = 32767;

// Whether the printing rules let the text reach the rows above the body. A generous count of the
// row advances it can make decides whether it may scroll: every line end (carriage returns, the
// last line, lines the length limit cuts), line feed and cursor-down, and every wrap (a row takes
// at least 80 columns of glyphs, tabs, cursor-right and cursor-left to fill, unless a cursor-down
// left the cursor further right).
bool MayReachTheHeader(const std::uint8_t* data, std::size_t size) {
  std::size_t advances = 2 + size / (kLineLimit - 1);
  std::size_t columns = 0;
  for (std::size_t i = 0; i < size && data[i] != 26; ++i) {  // nothing after a Ctrl-Z is read
    switch (data[i]) {
      case 11: case 12: case 30: return true;
      case 13: advances += 2; break;
      case 10: advances += 1; break;
      case 31: advances += 2; break;
      case 9: columns += 8; break;
      case 0: case 7: break;
      default: columns += 1; break;  // glyphs, cursor right (28) and left (29)
    }
  }
  advances += columns / qv::kTextColumns;
  return kFirstTextRow + advances > kLastViewportRow;
}

std::vector<std::uint8_t> PixelRows(int first_y, int last_y) {
  const std::vector<std::uint8_t>& pixels = qv::TheDisplay().pixels;
  const int width = qv::TheDisplay().width_px();
  return {pixels.begin() + first_y * width, pixels.begin() + (last_y + 1) * width};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static RuleCheckingBackend backend;
  // The article file lives in a scratch directory of its own, removed when the fuzzer exits; it
  // is the current directory only while an input runs, so libFuzzer's relative paths keep working.
  static const qv::test::ScratchDirectory scratch("qv-fuzz-article");
  const qv::ArticlePageRow& row = qv::ArticlePageRowFor(8);
  scratch.Write(row.file_name, std::string_view(reinterpret_cast<const char*>(data), size));
  const qv::test::CurrentDirectory in_scratch(scratch.path());

  const qv::Session session(backend);
  qv::SetScreenMode(qv::Screen::kEga350);
  qv::SetPaletteEntry(0, 9);
  qv::DrawPageFrame();
  const int last_row_top_px = (kLastViewportRow) * kCellHeight_px;
  const int bottom_px = qv::TheDisplay().height_px() - 1;
  const std::vector<std::uint8_t> header = PixelRows(0, kBodyTop_px - 1);
  const std::vector<std::uint8_t> last_row = PixelRows(last_row_top_px, bottom_px);

  backend.checking = true;
  qv::ArticlePage(row);
  backend.checking = false;

  const qv::ServicesState& services = qv::Services();
  Check(services.row == 22 && services.column == 1 && !services.pending_wrap);
  const auto& printed = qv::TheDisplay().printed;
  const std::size_t closing_at = (21 - 1) * qv::kTextColumns + (30 - 1);
  Check(std::equal(printed.begin() + closing_at, printed.begin() + closing_at + 7, row.closing_word));
  Check(PixelRows(last_row_top_px, bottom_px) == last_row);
  if (!MayReachTheHeader(data, size)) Check(PixelRows(0, kBodyTop_px - 1) == header);
  return 0;
}
