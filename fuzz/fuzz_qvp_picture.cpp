// Arbitrary bytes as PORTRAIT.QVP, drawn on the editorial page's body: no crash, no hang, and
// memory bounded by the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontends/headless/headless_backend.h"
#include "machine/screen_geometry.h"
#include "pages/qvp_picture.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/session.h"
#include "tests/support/scratch_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static qv::HeadlessBackend backend;
  // The picture file lives in a scratch directory of its own, removed when the fuzzer exits; it is
  // the current directory only while an input runs, so libFuzzer's relative paths keep working.
  static const qv::test::ScratchDirectory scratch("qv-fuzz-qvp");
  static const qv::Session session(backend);
  static const bool ready = [] {
    qv::SetScreenMode(qv::Screen::kEga350);
    return true;
  }();
  (void)ready;

  scratch.Write(qv::kPictureFileName, std::string_view(reinterpret_cast<const char*>(data), size));
  const qv::test::CurrentDirectory in_scratch(scratch.path());

  qv::SetViewport(0, 40, 639, 306);
  qv::ClearViewport();
  qv::SetTextColour(14);
  qv::DrawQvpPicture();
  return 0;
}
