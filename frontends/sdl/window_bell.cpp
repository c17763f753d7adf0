#include "frontends/sdl/window_bell.h"

#include <fcntl.h>
#include <unistd.h>

#include "frontends/window/bell_tone.h"

namespace qv::sdl {
namespace {

constexpr std::uint64_t kBellSettle_ms = 60;  // the device's own buffer plays out after the queue

// Sound libraries (ALSA above all) write their complaints straight to the standard error while
// a device is looked for or let go; a reader without sound says nothing of it. The standard
// error points at /dev/null meanwhile.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

void WindowBell::Close() {
  if (audio_ == 0) return;
  const QuietStandardError quiet;
  SDL_CloseAudioDevice(audio_);
  audio_ = 0;
  ends_ms_.reset();
}

void WindowBell::Ring(std::uint64_t now_ms) {
  if (failed_) return;
  if (audio_ == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        (audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE)) == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      failed_ = true;  // no sound on this machine: the bell stays silent from now on
      return;
    }
    rate_hz_ = got.freq;
  }
  // Bells in quick succession follow each other rather than pile up.
  const auto tone = BellTone(rate_hz_);
  if (SDL_GetQueuedAudioSize(audio_) < tone.size() * sizeof(float) * 2) {
    SDL_QueueAudio(audio_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(float)));
    SDL_PauseAudioDevice(audio_, 0);
    const std::uint64_t queued_ms = SDL_GetQueuedAudioSize(audio_) / sizeof(float) * 1000 / rate_hz_;
    ends_ms_ = now_ms + queued_ms + kBellSettle_ms;
  }
}

// An open device keeps an audio thread and the sound server busy even when silent: close it
// once the tone has played, so an idle reader uses no time at all.
void WindowBell::SilenceWhenDone(std::uint64_t now_ms) {
  if (!ends_ms_ || now_ms < *ends_ms_) return;
  if (SDL_GetQueuedAudioSize(audio_) == 0) {
    const QuietStandardError quiet;
    SDL_CloseAudioDevice(audio_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ = 0;
    ends_ms_.reset();
  } else {
    ends_ms_ = now_ms + kBellSettle_ms;
  }
}

}  // namespace qv::sdl
