// What the screen services last printed into a run of text cells, for tests on any screen.
#pragma once

#include <cstdint>
#include <string>

#include "platform/display.h"
#include "services/machine.h"

namespace qv::test {

// The characters of `count` cells from (row, column), both counted from 1; a cell never
// printed shows as '.'.
inline std::string PrintedText(int row, int column, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t code = TheDisplay().printed[(row - 1) * kTextColumns + column - 1 + i];
    text.push_back(code == 0 ? '.' : static_cast<char>(code));
  }
  return text;
}

}  // namespace qv::test
