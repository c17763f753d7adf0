// quorvane-album against its floor: the same 26 pictures encoded as PNG alone (the counter
// "x_pngs_alone"). The album plays every screen, enlarges it to 4:3, encodes it and writes it
// with the pages; the floor only encodes the finished pictures, made once beforehand.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "album_writer.h"
#include "bench/floor_yardstick.h"
#include "machine/display.h"
#include "screen_files/image_io.h"
#include "screen_out/monitor_picture.h"
#include "services/machine.h"
#include "tests/support/scratch_directory.h"

namespace {

// Every picture of the album, as it goes to the encoder.
std::vector<qv::RgbImage> AlbumPictures() {
  std::vector<qv::RgbImage> pictures;
  std::string error;
  for (const qv::album::AlbumPage& page : qv::album::AlbumPlan()) {
    for (const qv::album::AlbumScreen& screen : page.screens) {
      if (!qv::album::ShowScreen(screen, error)) std::abort();
      pictures.push_back(qv::MonitorPicture(qv::TheDisplay()));
    }
  }
  return pictures;
}

void BM_Album(benchmark::State& state) {
  if (chdir(QV_ISSUE_DIR) != 0) std::abort();
  const std::vector<qv::RgbImage> pictures = AlbumPictures();
  const qv::test::ScratchDirectory out("qv-album-bench");
  qv::bench::MeasureAgainstFloor(
      state, "x_pngs_alone",
      [&] {
        for (const qv::RgbImage& picture : pictures) benchmark::DoNotOptimize(qv::EncodePng(picture));
      },
      [&] {
        std::string error;
        if (!qv::album::WriteAlbum(out.path(), error)) std::abort();
      });
  state.counters["pictures"] = static_cast<double>(pictures.size());
}
// Each iteration takes seconds; five give the medians.
BENCHMARK(BM_Album)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
