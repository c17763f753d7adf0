/*
 * Builds the bell's samples for one sample rate: a fixed sine scaled by an envelope that rises
 * over the first fade samples and falls over the last.
 */
#include "frontends/window/bell_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv::sdl {

std::vector<float> BellTone(int sample_rate_hz) {
  const int count = sample_rate_hz * kBellDuration_ms / 1000;
  // At 48000 Hz this gives 6720 samples and a fade of 576; the max keeps the fade divisor above
  // zero at tiny rates.
  const int fade = std::max(1, sample_rate_hz * kBellFade_ms / 1000);
  // A negative count gives an empty vector.
  std::vector<float> samples(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const int edge = std::min(i, count - 1 - i);  // distance to the nearer end
    const double envelope = edge >= fade ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fade);
    const double phase = 2.0 * std::numbers::pi * kBellFrequency_hz * i / sample_rate_hz;
    samples[i] = static_cast<float>(kBellAmplitude * envelope * std::sin(phase));
  }
  return samples;
}

}  // namespace qv::sdl
