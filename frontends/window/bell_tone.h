// The bell's sound: a short, soft sine tone with smooth edges so it never clicks.
#pragma once

#include <vector>

namespace qv::sdl {

inline constexpr int kBellFrequency_hz = 880;
inline constexpr int kBellDuration_ms = 140;
inline constexpr int kBellFade_ms = 12;
inline constexpr float kBellAmplitude = 0.18f;

// Mono samples in -1..1 at `sample_rate_hz`: a raised-cosine fade in and out around a steady tone.
std::vector<float> BellTone(int sample_rate_hz);

}  // namespace qv::sdl
