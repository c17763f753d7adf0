#include <cmath>
#include <cstdint>

#include "art/graphics.h"
#include "machine/backend.h"
#include "services/machine.h"
#include "services/session.h"

namespace qv {

namespace {

// SplitMix64: a 64-bit counter stepped by the golden ratio and mixed. Its whole state is one
// word, so a reseed costs no more than a draw; the comments panel reseeds before every one.
class RandomSource {
 public:
  void Seed(std::uint64_t seed) { state_ = seed; }
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_ = 0x51756F7276616E65ULL;
};

RandomSource& Source() { return TheSession().Get<RandomSource>(); }

}  // namespace

double RandomUnit() {
  // The top 53 bits as a fraction: exactly representable, never 1.
  return static_cast<double>(Source().Next() >> 11) * 0x1.0p-53;
}

void ReseedFromClock() {
  const double seconds = TheBackend().SecondsSinceMidnight();
  // Milliseconds since midnight: distinct seeds for distinct moments of the day.
  const double milliseconds = std::isfinite(seconds) ? std::fabs(seconds) * 1000.0 : 0.0;
  Source().Seed(static_cast<std::uint64_t>(std::fmod(milliseconds, 86'400'000.0)));
}

}  // namespace qv
