// The picture renderer and the article page: how long a page takes to draw from its file.
#include <benchmark/benchmark.h>
#include <string>

#include "frontends/headless/headless_backend.h"
#include "machine/screen_geometry.h"
#include "pages/article_page.h"
#include "pages/qvp_picture.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "services/screen_services.h"
#include "services/session.h"
#include "tests/support/scratch_directory.h"

namespace {

// The data files live in a scratch directory of the run, removed at its end; it is the current
// directory only while a benchmark runs, where the pages look for their files.
const qv::test::ScratchDirectory& Scratch() {
  static const qv::test::ScratchDirectory scratch("qv-pages-bench");
  return scratch;
}

// A session on the reading screen with its frame, for the length of one benchmark.
class FramedScreen {
 public:
  FramedScreen() {
    qv::SetScreenMode(qv::Screen::kEga350);
    qv::DrawPageFrame();
  }

 private:
  qv::HeadlessBackend backend_;
  qv::Session session_{backend_};
};

// Columns of the full place, 114 by 266: `strokes` strokes per column, alternating colours.
std::string Picture(int strokes) {
  const int length_px = 265 / strokes;
  std::string file;
  for (int column = 0; column < 114; ++column) {
    for (int i = 0; i < strokes; ++i) {
      file.push_back(static_cast<char>((i + column) % 2 == 0 ? 59 + length_px : 157 + length_px));
    }
    file += "\r\n";
  }
  return file;
}

void BM_QvpPicture(benchmark::State& state) {
  const FramedScreen framed_screen;
  const auto strokes = static_cast<int>(state.range(0));
  Scratch().Write(qv::kPictureFileName, Picture(strokes));
  const qv::test::CurrentDirectory in_scratch(Scratch().path());
  for (auto _ : state) {
    qv::SetViewport(0, 40, 639, 306);
    qv::DrawQvpPicture();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 114 * strokes);  // strokes drawn
}
// A portrait of few long strokes per column, and the worst case: one stroke per pixel.
BENCHMARK(BM_QvpPicture)->Arg(8)->Arg(40)->Arg(265);

void BM_ArticlePage(benchmark::State& state) {
  const FramedScreen framed_screen;
  std::string file;
  for (int line = 0; line < 17; ++line) file += std::string(39, static_cast<char>('a' + line)) + "\r\n";
  Scratch().Write("S1", file);
  const qv::test::CurrentDirectory in_scratch(Scratch().path());
  for (auto _ : state) {
    qv::ArticlePage(qv::ArticlePageRowFor(8));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ArticlePage);

}  // namespace
