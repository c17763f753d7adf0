// qv_icongen: draws the program's icon from the frame emblem at every size a desktop looks for,
// as hicolor theme folders: OUTDIR/16x16/apps/NAME.png ... OUTDIR/256x256/apps/NAME.png; or,
// with --site, the web page's icons (the favicon and the app icons its manifest names):
// SITEDIR/icon-32.png, icon-192.png, icon-512.png.
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "apps/desktop/emblem_icon.h"

namespace {

// The web page's icon sizes: the favicon, and the two sizes an installed web app needs.
constexpr int kSiteIconSizesPx[] = {32, 192, 512};

bool WriteIcon(const std::filesystem::path& file, int size_px) {
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  if (failure || !qv::WritePng(file.string(), qv::EmblemIcon(size_px))) {
    std::cerr << "qv_icongen: cannot write " << file.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: qv_icongen OUTDIR NAME | qv_icongen --site SITEDIR\n";
    return 2;
  }
  if (std::string_view(argv[1]) == "--site") {
    const std::filesystem::path out = argv[2];
    for (const int size : kSiteIconSizesPx) {
      if (!WriteIcon(out / ("icon-" + std::to_string(size) + ".png"), size)) return 1;
    }
    return 0;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  for (const int size : qv::kIconSizesPx) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    if (!WriteIcon(out / square / "apps" / (name + ".png"), size)) return 1;
  }
  return 0;
}
