#include "platform/keyboard.h"

#include <string_view>

namespace qv::scan {

std::uint8_t AltLetter(char letter) {
  // The three letter rows of the PC keyboard and the scan code of each row's first key.
  struct Row { std::string_view keys; std::uint8_t first; };
  static constexpr Row kRows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
  const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
  for (const Row& row : kRows) {
    const auto at = row.keys.find(upper);
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.first + at);
  }
  return 0;
}

}  // namespace qv::scan
