// The floor the window is measured against: the least an SDL program does to show a picture of
// the reader's size in a window of the window's size. It opens a 1280x960 window, makes a
// 640x350 streaming texture and presents it, enlarged, on every key (and once at the start),
// sleeping in SDL_WaitEvent between keys. Esc or a close ends it. It draws as lean as SDL can
// without a graphics card: the software renderer straight into the window's own pixels (with
// framebuffer acceleration on, SDL would put those pixels behind an OpenGL texture).
// Each present appends a line to the file named by QV_PRESENT_LOG, as present_probe.c does
// for the reader: the monotonic clock and the process's CPU time, in seconds.
#include <SDL.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double seconds(clockid_t clock) {
  struct timespec now;
  clock_gettime(clock, &now);
  return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

static void present(SDL_Renderer* renderer, SDL_Texture* texture, unsigned frame, FILE* log) {
  void* pixels = NULL;
  int pitch = 0;
  if (SDL_LockTexture(texture, NULL, &pixels, &pitch) == 0) {
    for (int y = 0; y < 350; ++y) {
      uint32_t* row = (uint32_t*)((char*)pixels + (size_t)y * (size_t)pitch);
      for (int x = 0; x < 640; ++x) row[x] = 0xFF000000u | ((x + y + frame) & 8 ? 0x5555FFu : 0xFFFF55u);
    }
    SDL_UnlockTexture(texture);
  }
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, NULL, NULL);
  SDL_RenderPresent(renderer);
  if (log != NULL) fprintf(log, "%.6f %.6f\n", seconds(CLOCK_MONOTONIC), seconds(CLOCK_PROCESS_CPUTIME_ID));
}

int main(void) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 960, 0);
  SDL_Renderer* renderer = window != NULL ? SDL_CreateRenderer(window, -1, 0) : NULL;
  SDL_Texture* texture = renderer != NULL ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                              SDL_TEXTUREACCESS_STREAMING, 640, 350)
                                          : NULL;
  if (texture == NULL) return 1;
  const char* log_path = getenv("QV_PRESENT_LOG");
  FILE* log = log_path != NULL ? fopen(log_path, "w") : NULL;
  if (log != NULL) setvbuf(log, NULL, _IOLBF, 0);
  unsigned frame = 0;
  present(renderer, texture, frame++, log);
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) break;
    if (event.type == SDL_KEYDOWN || event.type == SDL_WINDOWEVENT) present(renderer, texture, frame++, log);
  }
  SDL_Quit();
  return 0;
}
