// Loaded into the window with LD_PRELOAD by the X session tests: holds back the flush of the
// connection through which SDL sends its wake-up events (a ClientMessage of type _SDL_WAKEUP),
// so that the wake-up reaches the X server only when SDL closes that connection, after the
// window is destroyed. Under load the server sometimes takes the two in that order by itself;
// held back, it always does, and the error about the gone window always comes back.
#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {

Display* g_held = nullptr;
Atom g_wakeup = None;

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" Status XSendEvent(Display* display, Window window, Bool propagate, long mask, XEvent* event) {
  using SendEvent = Status (*)(Display*, Window, Bool, long, XEvent*);
  static const SendEvent real = Real<SendEvent>("XSendEvent");
  if (event->type == ClientMessage) {
    if (g_wakeup == None) g_wakeup = XInternAtom(display, "_SDL_WAKEUP", False);
    if (event->xclient.message_type == g_wakeup) g_held = display;
  }
  return real(display, window, propagate, mask, event);
}

extern "C" int XFlush(Display* display) {
  using Flush = int (*)(Display*);
  static const Flush real = Real<Flush>("XFlush");
  return display == g_held ? 1 : real(display);
}
