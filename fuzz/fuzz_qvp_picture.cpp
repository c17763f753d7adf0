// Arbitrary bytes as PORTRAIT.QVP, drawn on the editorial page's body: no crash, no hang, and
// memory bounded by the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pages/qvp_picture.h"
#include "platform/headless/headless_backend.h"
#include "services/machine.h"
#include "services/screen_services.h"

namespace {

// The picture file lives in a scratch directory of its own, made once per run.
void EnterScratchDirectory() {
  std::string pattern = "/tmp/qv_fuzz_qvp_XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static qv::HeadlessBackend backend;
  static const bool ready = [] {
    EnterScratchDirectory();
    qv::StartSession(backend);
    qv::SetScreenMode(qv::Screen::kEga350);
    return true;
  }();
  (void)ready;

  std::FILE* file = std::fopen(qv::kPictureFileName, "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);

  qv::SetViewport(0, 40, 639, 306);
  qv::ClearViewport();
  qv::SetTextColour(14);
  qv::DrawQvpPicture();
  return 0;
}
