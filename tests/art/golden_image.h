// Whole pictures compared with golden PNGs in tests/golden/. On a mismatch the actual picture is
// written beside the reference as <name>.actual.png; QV_WRITE_GOLDEN=1 writes the reference.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/image_io.h"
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
    WritePng(base + ".actual.png", actual);
    ADD_FAILURE() << "screen differs from " << base << ".png (actual written beside it)";
  }
}

}  // namespace qv::test
