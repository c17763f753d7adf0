// Whole pictures compared with golden PNGs in tests/golden/. On a mismatch the actual picture is
// written to the build folder as golden-actual/<name>.png (never into the source tree);
// QV_WRITE_GOLDEN=1 writes the reference.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "machine/display.h"
#include "screen_files/image_io.h"
#include "services/machine.h"

namespace qv::test {

inline void ExpectScreenMatchesGolden(const std::string& name) {
  const std::string base = std::string(QV_TEST_DATA_DIR) + "/golden/" + name;
  const RgbImage actual = RenderShown(TheDisplay());
  if (const char* write = std::getenv("QV_WRITE_GOLDEN"); write != nullptr && std::string(write) == "1") {
    ASSERT_TRUE(WritePng(base + ".png", actual));
    return;
  }
  const std::optional<RgbImage> expected = ReadPng(base + ".png");
  if (!expected || !(*expected == actual)) {
    std::error_code ignored;
    std::filesystem::create_directories(QV_TEST_OUTPUT_DIR "/golden-actual", ignored);
    const std::string written = QV_TEST_OUTPUT_DIR "/golden-actual/" + name + ".png";
    WritePng(written, actual);
    ADD_FAILURE() << "screen differs from " << base << ".png (actual written to " << written << ")";
  }
}

}  // namespace qv::test
