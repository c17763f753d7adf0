// The pages on the reading screen with its frame, each test in a scratch directory of
// its own that is the current directory (where a page looks for its data files).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "services/page_contract.h"
#include "services/screen_services.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/screen.h"
#include "tests/support/session.h"

namespace qv::test {

inline constexpr int kBodyTop_px = 40;
inline constexpr int kCellWidth_px = 8;
inline constexpr int kCellHeight_px = 14;

class PageScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { StartReadingScreen(); }

  // A fresh session pressing the keys of `script`, showing the reading screen with its frame.
  void StartReadingScreen(std::string_view script = "") {
    session.Start(script);
    ShowFramedReadingScreen();
  }

  // A data file of the current directory with exactly these bytes.
  void WriteFile(const std::string& name, std::string_view bytes) const { scratch_.Write(name, bytes); }

  HeadlessBackend& backend() { return session.backend(); }

  Session session;

 private:
  ScratchDirectory scratch_{"qv-pages"};
  CurrentDirectory in_scratch_{scratch_.path()};
};

}  // namespace qv::test
