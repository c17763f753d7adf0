// Which keys the reader's current key wait asks for, for front ends that offer keys of their
// own (the browser's key bar on a touch screen). The reading loop's keys unless a page asks for
// others while it waits.
#pragma once

#include <cstdint>

#include "services/screen_services.h"

namespace qv {

enum class KeyPrompt : std::uint8_t {
  kReading,          // + - / ? Esc on a page; any key on the title and help, A to D and Esc on the index
  kDoodleOffer,      // D to watch the doodle, any other key to skip it
  kNumberGridOffer,  // P to play the number grid, any other key to skip
  kCrosswordOffer,   // P to solve the crossword, any other key to skip
  kNumberGrid,       // Space, S and a typed number, A, Q
  kCrossword,        // letters, Enter, Backspace, + - ] } / ? 0
};

KeyPrompt CurrentKeyPrompt();

// Asks for `prompt` while it lives; the prompt before it comes back after it, also when a
// break unwinds the reader.
class KeyPromptScope {
 public:
  explicit KeyPromptScope(KeyPrompt prompt);
  ~KeyPromptScope();
  KeyPromptScope(const KeyPromptScope&) = delete;
  KeyPromptScope& operator=(const KeyPromptScope&) = delete;

 private:
  KeyPrompt outer_;
};

// ReadKey while asking for `prompt`.
Key ReadKeyFor(KeyPrompt prompt);

}  // namespace qv
