#include "frontends/sdl/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qv::sdl {
namespace {

struct X11Window {
  Display* display;
  Window window;
};

std::optional<X11Window> X11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

// The window, asked for its X window at each error: SDL makes a new one for it when a renderer
// needs one.
SDL_Window* g_window = nullptr;
int (*g_last_words)() = nullptr;
XErrorHandler g_previous_error_handler = nullptr;

// The X windows the window has had. A request about one of them can reach the server after the
// window was destroyed: SDL wakes its own waits with an event sent through a second connection,
// and the server may take the destroy from the first connection before it. The error then comes
// back when SDL closes that connection, long after the window was forgotten here.
std::array<Window, 8> g_former_windows{};
std::size_t g_former_count = 0;

void RememberXWindow(Window window) {
  for (std::size_t i = 0; i < std::min(g_former_count, g_former_windows.size()); ++i) {
    if (g_former_windows[i] == window) return;
  }
  g_former_windows[g_former_count++ % g_former_windows.size()] = window;  // the oldest make way
}

bool WasOurWindow(XID resource) {
  for (std::size_t i = 0; i < std::min(g_former_count, g_former_windows.size()); ++i) {
    if (g_former_windows[i] == resource) return true;
  }
  return false;
}

// Requests about the window after it was destroyed fail; they are no reason to stop.
int OnError(Display* display, XErrorEvent* error) {
  if (const auto x11 = X11Of(g_window)) RememberXWindow(x11->window);
  if ((error->error_code == BadWindow || error->error_code == BadDrawable) && WasOurWindow(error->resourceid)) {
    return 0;
  }
  return g_previous_error_handler != nullptr ? g_previous_error_handler(display, error) : 0;
}

// The connection is gone: nothing of the window can be done any more, and returning would let
// Xlib end the program with exit code 1 and a message.
int OnConnectionLost(Display*) { return 0; }

void OnConnectionLostExit(Display*, void*) { std::_Exit(g_last_words != nullptr ? g_last_words() : 0); }

}  // namespace

std::optional<PixelRect> RealWindowPlace(SDL_Window* window) {
  const auto x11 = X11Of(window);
  if (!x11) return std::nullopt;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(x11->display, x11->window, &attributes)) return std::nullopt;
  Window child = 0;
  int x = attributes.x, y = attributes.y;
  XTranslateCoordinates(x11->display, x11->window, attributes.root, 0, 0, &x, &y, &child);
  return PixelRect{x, y, attributes.width, attributes.height};
}

std::optional<bool> HasWindowManager(SDL_Window* window) {
  const auto x11 = X11Of(window);
  if (!x11) return std::nullopt;
  const Atom check = XInternAtom(x11->display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(x11->display, DefaultRootWindow(x11->display), check, 0, 1, False, XA_WINDOW,
                                        &type, &format, &count, &left, &data) == Success &&
                     type == XA_WINDOW && count == 1;
  if (data != nullptr) XFree(data);
  return found;
}

void PassOverErrorsAboutFormerWindows() {
  // Installed before SDL opens the display, this handler is the one SDL keeps beneath its own
  // and puts back when it closes its connections, which is when a late error arrives.
  if (g_previous_error_handler == nullptr) g_previous_error_handler = XSetErrorHandler(OnError);
}

void EndQuietlyFromOutside(SDL_Window* window, int (*last_words)()) {
  const auto x11 = X11Of(window);
  if (!x11) return;
  g_window = window;
  RememberXWindow(x11->window);
  g_last_words = last_words;
  XSetIOErrorHandler(OnConnectionLost);
  XSetIOErrorExitHandler(x11->display, OnConnectionLostExit, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void DestroyWindow(SDL_Window* window) {
  if (const auto x11 = X11Of(window)) RememberXWindow(x11->window);
  if (window == g_window) g_window = nullptr;
  SDL_DestroyWindow(window);
}

bool HandClipboardToManager(SDL_Window* window, int timeout_ms) {
  const auto x11 = X11Of(window);
  if (!x11) return false;
  Display* display = x11->display;
  const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
  if (XGetSelectionOwner(display, manager) == None) return false;
  XConvertSelection(display, manager, XInternAtom(display, "SAVE_TARGETS", False),
                    XInternAtom(display, "QV_CLIPBOARD_SAVED", False), x11->window, CurrentTime);
  XFlush(display);
  const Uint64 deadline_ms = SDL_GetTicks64() + static_cast<Uint64>(timeout_ms);
  for (Uint64 now = SDL_GetTicks64(); now < deadline_ms; now = SDL_GetTicks64()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(deadline_ms - now)) == 0) continue;
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
      continue;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == SelectionNotify && x.xselection.selection == manager) return x.xselection.property != None;
  }
  return false;
}

bool WindowDestroyed(const SDL_Event& event, SDL_Window* window) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return false;
  }
  const XEvent& x = event.syswm.msg->msg.x11.event;
  const auto x11 = X11Of(window);
  return x.type == DestroyNotify && x11 && x.xdestroywindow.window == x11->window;
}

}  // namespace qv::sdl
