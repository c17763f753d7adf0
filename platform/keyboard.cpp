#include "platform/keyboard.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv::scan {
std::uint8_t AltLetter(char) { return 0; }
}  // namespace qv::scan
