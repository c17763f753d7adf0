#include "platform/display.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
Rgb ShownColour(const Display&, std::uint8_t) { return {0, 0, 0}; }
Rgb EgaColour(std::uint8_t) { return {0, 0, 0}; }
}  // namespace qv
