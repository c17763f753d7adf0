// The picture renderer and the article page: how long a page takes to draw from its file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pages/article_page.h"
#include "pages/qvp_picture.h"
#include "platform/headless/headless_backend.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "services/screen_services.h"

namespace {

void StartInScratchDirectory() {
  static qv::HeadlessBackend backend;
  static const bool entered = [] {
    std::string pattern = "/tmp/qv_pages_bench_XXXXXX";
    return mkdtemp(pattern.data()) != nullptr && chdir(pattern.c_str()) == 0;
  }();
  if (!entered) std::abort();
  qv::StartReaderSession(backend);
  qv::SetScreenMode(qv::Screen::kEga350);
  qv::DrawPageFrame();
}

void WriteFile(const char* name, const std::string& bytes) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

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
  StartInScratchDirectory();
  const auto strokes = static_cast<int>(state.range(0));
  WriteFile(qv::kPictureFileName, Picture(strokes));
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
  StartInScratchDirectory();
  std::string file;
  for (int line = 0; line < 17; ++line) file += std::string(39, static_cast<char>('a' + line)) + "\r\n";
  WriteFile("S1", file);
  for (auto _ : state) {
    qv::ArticlePage(qv::ArticlePageRowFor(8));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ArticlePage);

}  // namespace
