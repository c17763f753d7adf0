#include "platform/fonts.h"

#include <array>

// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
std::span<const std::uint8_t> GlyphRows(FontHeight height, std::uint8_t) {
  static const std::array<std::uint8_t, 16> blank{};
  return {blank.data(), static_cast<std::size_t>(height)};
}
}  // namespace qv
