// The graphics primitives against the plainest possible write of the reading screen: a memset
// of its 640x350 attribute framebuffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "art/emblem.h"
#include "art/graphics.h"
#include "art/index_book.h"
#include "bench/memset_yardstick.h"
#include "frontends/headless/headless_backend.h"
#include "machine/display.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/session.h"

namespace {

// A session on the reading screen for the length of one benchmark.
class ReadingScreen {
 public:
  ReadingScreen() { qv::SetScreenMode(qv::Screen::kEga350); }

 private:
  qv::HeadlessBackend backend_;
  qv::Session session_{backend_};
};

void BM_MemsetFramebuffer350(benchmark::State& state) {
  const ReadingScreen reading_screen;
  std::vector<std::uint8_t>& pixels = qv::TheDisplay().pixels;
  std::uint8_t attribute = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), ++attribute & 15, pixels.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 640 * 350);
}
BENCHMARK(BM_MemsetFramebuffer350);

// The page body (0,40)-(639,306), repainted whole on every pass.
void BM_FloodFillPageBody(benchmark::State& state) {
  const ReadingScreen reading_screen;
  qv::SetViewport(0, 40, 639, 306);
  int pass = 0;
  for (auto _ : state) {
    const int paint = (++pass & 1) != 0 ? 1 : 2;
    benchmark::DoNotOptimize(qv::FloodFill(qv::IntPoint{320, 133}, paint, 4));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 640 * 267);
}
BENCHMARK(BM_FloodFillPageBody);

// A grating 636 pixels wide over the page body's height: every other row is cut into 318
// one-pixel runs by border pixels, so each open row touches hundreds of runs above and below.
// The fill paints everything but the border, in a colour other than the border's.
void BM_FloodFillGrating(benchmark::State& state) {
  const ReadingScreen reading_screen;
  constexpr int kLeft = 2, kTop = 40, kRight = 637, kBottom = 306;
  qv::SetViewport(kLeft, kTop, kRight, kBottom);
  for (int y = kTop + 1; y <= kBottom; y += 2) {
    for (int x = kLeft + 1; x <= kRight; x += 2) qv::TheDisplay().SetPixel(x, y, 4);
  }
  int pass = 0;
  qv::bench::MeasureAgainstMemset(state, [&] {
    const int paint = (++pass & 1) != 0 ? 1 : 2;
    benchmark::DoNotOptimize(qv::FloodFill(qv::IntPoint{0, 0}, paint, 4));
  });
}
BENCHMARK(BM_FloodFillGrating);

void BM_FrameEmblem(benchmark::State& state) {
  const ReadingScreen reading_screen;
  for (auto _ : state) {
    qv::DrawFrameEmblem();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameEmblem);

void BM_IndexBook(benchmark::State& state) {
  const ReadingScreen reading_screen;
  for (auto _ : state) {
    qv::SetViewport(0, 40, 639, 306);
    qv::DrawIndexBook();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_IndexBook);

// 1,000 commands: turned closed squares, colour changes and diagonal steps that return.
std::string ThousandCommandMacro() {
  std::string macro;
  for (int unit = 0; unit < 125; ++unit) {
    macro += "ta" + std::to_string(unit * 7 % 360) + " r20 u20 l20 d20 c" + std::to_string(unit % 16) +
             " e5 g5 ";
  }
  return macro;
}

void BM_Macro1000Commands(benchmark::State& state) {
  const ReadingScreen reading_screen;
  const std::string macro = ThousandCommandMacro();
  for (auto _ : state) {
    qv::SetViewport(0, 40, 639, 306);  // the pen back at the centre, the angle dropped
    benchmark::DoNotOptimize(qv::RunDrawMacro(macro));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_Macro1000Commands);

}  // namespace
