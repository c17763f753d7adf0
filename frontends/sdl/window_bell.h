// The bell: a short, soft tone, queued without blocking. The sound device is opened for the tone
// and closed once it has played, so an idle reader keeps no audio thread; where no device opens
// the bell stays silent, and the sound libraries' complaints are kept off the terminal.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace qv::sdl {

class WindowBell {
 public:
  WindowBell() = default;
  WindowBell(const WindowBell&) = delete;
  WindowBell& operator=(const WindowBell&) = delete;

  void Ring(std::uint64_t now_ms);
  // Closes the device at once, whatever it still plays: before SDL itself is shut down.
  void Close();
  // Closes the device once the tone has played (called as time passes).
  void SilenceWhenDone(std::uint64_t now_ms);
  // When the device is next to be looked at; none while it is closed.
  std::optional<std::uint64_t> Ends_ms() const { return ends_ms_; }

 private:
  SDL_AudioDeviceID audio_ = 0;
  bool failed_ = false;
  int rate_hz_ = 0;
  std::optional<std::uint64_t> ends_ms_;  // the device plays until then, then is closed
};

}  // namespace qv::sdl
