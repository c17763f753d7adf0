// qv_icongen: draws the program's icon from the frame emblem at every size a desktop looks for,
// as hicolor theme folders: OUTDIR/16x16/apps/NAME.png ... OUTDIR/256x256/apps/NAME.png.
#include <filesystem>
#include <iostream>
#include <string>

#include "apps/desktop/emblem_icon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: qv_icongen OUTDIR NAME\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  for (const int size : qv::kIconSizesPx) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = out / square / "apps";
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    const std::filesystem::path file = folder / (name + ".png");
    if (failure || !qv::WritePng(file.string(), qv::EmblemIcon(size))) {
      std::cerr << "qv_icongen: cannot write " << file.string() << "\n";
      return 1;
    }
  }
  return 0;
}
