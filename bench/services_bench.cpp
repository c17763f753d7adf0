// The screen services' hot paths on the 640x350 reading screen, each next to a plain memset of
// that screen's framebuffer as the yardstick.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontends/headless/headless_backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/session.h"

namespace {

// A session on the reading screen for the length of one benchmark.
class ReadingScreen {
 public:
  ReadingScreen() { qv::SetScreenMode(qv::Screen::kEga350); }

 private:
  qv::HeadlessBackend backend_{std::vector<qv::KeyPress>{}};
  qv::Session session_{backend_};
};

void BM_MemsetFramebuffer(benchmark::State& state) {
  const ReadingScreen reading_screen;
  std::vector<std::uint8_t>& pixels = qv::TheDisplay().pixels;
  for (auto _ : state) {
    std::memset(pixels.data(), 1, pixels.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetFramebuffer);

// Every cell of the 80x25 grid, row by row, without scrolling.
void BM_PrintFullScreen(benchmark::State& state) {
  const ReadingScreen reading_screen;
  const std::string row_text(80, 'W');
  for (auto _ : state) {
    for (int row = 1; row <= 25; ++row) {
      qv::SetTextCursor(row, 1);
      qv::PrintText(row_text);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 80 * 25);  // cells
}
BENCHMARK(BM_PrintFullScreen);

void BM_ScrollTextViewport(benchmark::State& state) {
  const ReadingScreen reading_screen;
  for (auto _ : state) {
    qv::SetTextCursor(24, 1);
    qv::PrintText("", qv::LineEnd::kYes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScrollTextViewport);

// The page body as every page clears it.
void BM_ClearPageBody(benchmark::State& state) {
  const ReadingScreen reading_screen;
  qv::SetViewport(0, 40, 639, 306);
  for (auto _ : state) {
    qv::ClearViewport();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearPageBody);

}  // namespace
