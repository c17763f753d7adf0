#include <cmath>
#include <cstdint>
#include <random>

#include "art/graphics.h"
#include "services/machine.h"

namespace qv {

namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{0x51756F7276616E65ULL};
  return generator;
}

}  // namespace

double RandomUnit() {
  // The top 53 bits as a fraction: exactly representable, never 1.
  return static_cast<double>(Generator()() >> 11) * 0x1.0p-53;
}

void ReseedFromClock() {
  const double seconds = TheBackend().SecondsSinceMidnight();
  // Milliseconds since midnight: distinct seeds for distinct moments of the day.
  const double milliseconds = std::isfinite(seconds) ? std::fabs(seconds) * 1000.0 : 0.0;
  Generator().seed(static_cast<std::uint64_t>(std::fmod(milliseconds, 86'400'000.0)));
}

}  // namespace qv
