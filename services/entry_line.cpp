// The entry line: a typed item read at the cursor, with "Redo from start" for an entry that
// holds more than one item.
#include <string>

#include "machine/backend.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/services_state.h"

namespace qv {
namespace {

// The longest entry; further typed characters sound the bell and are not taken.
constexpr std::size_t kMaxEntryLength = 255;

struct EntryItem {
  std::string text;
  bool more_items = false;  // a comma outside quotes follows the item
};

// One item: leading blanks dropped; a pair of double quotes may enclose it.
EntryItem ParseEntry(std::string_view typed) {
  const std::size_t start = typed.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  if (typed[start] == '"') {
    const std::size_t close = typed.find('"', start + 1);
    if (close == std::string_view::npos) return {std::string(typed.substr(start + 1)), false};
    return {std::string(typed.substr(start + 1, close - start - 1)),
            typed.find(',', close + 1) != std::string_view::npos};
  }
  const std::size_t comma = typed.find(',', start);
  return {std::string(typed.substr(start, comma - start)), comma != std::string_view::npos};
}

// Reads keys until Enter, echoing them at the cursor; returns what was typed.
std::string TypeEntry() {
  std::string typed;
  for (;;) {
    const Key key = ReadKey();
    if (key == kEnterKey) return typed;
    if (key == 0) {
      ReadKey();  // cursor and function keys do not edit the entry: drop the scan code too
    } else if (key == kBackspaceKey || key == kDeleteKey) {  // Ctrl+Backspace too
      if (!typed.empty()) {
        typed.pop_back();
        EraseBehindCursor();
      }
    } else if (key == kEscapeKey) {
      for (; !typed.empty(); typed.pop_back()) EraseBehindCursor();  // start the entry afresh
    } else if (key < ' ') {
      // Other control keys are not part of an entry.
    } else if (typed.size() >= kMaxEntryLength) {
      TheBackend().Bell();
    } else {
      typed.push_back(static_cast<char>(key));
      PrintCharacter(key);
    }
  }
}

}  // namespace

std::string ReadEntry() {
  CheckBetweenSteps();
  for (;;) {
    const EntryItem item = ParseEntry(TypeEntry());
    PrintLineEnd();
    if (!item.more_items) return item.text;
    PrintLineEnd();
    PrintCharacters("Redo from start");
    PrintLineEnd();
  }
}

}  // namespace qv
