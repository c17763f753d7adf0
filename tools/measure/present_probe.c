// Loaded into the windowed reader with LD_PRELOAD by measure_frames.py, so that any build of it
// can be measured unchanged: at the end of every present (SDL_RenderPresent, or
// SDL_UpdateWindowSurface[Rects] for a window drawn without a renderer) it writes one line to
// the file named by QV_PRESENT_LOG: the monotonic clock and the process's CPU time, in seconds.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static FILE* log_file(void) {
  static FILE* file;
  if (file == NULL) {
    const char* path = getenv("QV_PRESENT_LOG");
    if (path == NULL) return NULL;
    file = fopen(path, "w");
    if (file != NULL) setvbuf(file, NULL, _IOLBF, 0);
  }
  return file;
}

static double seconds(clockid_t clock) {
  struct timespec now;
  clock_gettime(clock, &now);
  return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

static void note_present(void) {
  FILE* file = log_file();
  if (file != NULL) fprintf(file, "%.6f %.6f\n", seconds(CLOCK_MONOTONIC), seconds(CLOCK_PROCESS_CPUTIME_ID));
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (real == NULL) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  note_present();
}

int SDL_UpdateWindowSurface(void* window) {
  static int (*real)(void*);
  if (real == NULL) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  const int result = real(window);
  note_present();
  return result;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  static int (*real)(void*, const void*, int);
  if (real == NULL) real = (int (*)(void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  note_present();
  return result;
}
