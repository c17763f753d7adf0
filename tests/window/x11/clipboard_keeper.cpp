// A clipboard manager for the X session tests, as small as the convention allows: it owns the
// CLIPBOARD_MANAGER selection, prints "ready", and when a program asks it to keep the
// clipboard (SAVE_TARGETS), fetches the clipboard's text as UTF8_STRING, tells the program it
// is kept, prints the text and ends. It ends with 1 after 60 s without such a request.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

bool NextEvent(Display* display, XEvent& event, std::chrono::steady_clock::time_point deadline) {
  while (XPending(display) == 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    usleep(10000);
  }
  XNextEvent(display, &event);
  return true;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
  const Atom save_targets = XInternAtom(display, "SAVE_TARGETS", False);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom kept = XInternAtom(display, "KEPT", False);
  XSetSelectionOwner(display, manager, window, CurrentTime);
  if (XGetSelectionOwner(display, manager) != window) return 1;
  std::puts("ready");
  std::fflush(stdout);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  XEvent event;
  while (NextEvent(display, event, deadline)) {
    if (event.type != SelectionRequest || event.xselectionrequest.selection != manager ||
        event.xselectionrequest.target != save_targets) {
      continue;
    }
    const XSelectionRequestEvent request = event.xselectionrequest;
    XConvertSelection(display, clipboard, utf8, kept, window, CurrentTime);
    std::string text;
    while (NextEvent(display, event, deadline)) {
      if (event.type != SelectionNotify || event.xselection.selection != clipboard) continue;
      Atom type = None;
      int format = 0;
      unsigned long count = 0, left = 0;
      unsigned char* data = nullptr;
      if (event.xselection.property != None &&
          XGetWindowProperty(display, window, kept, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count, &left,
                             &data) == Success && data != nullptr) {
        text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
      }
      break;
    }
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = manager;
    reply.xselection.target = save_targets;
    reply.xselection.property = text.empty() ? None : request.property;
    reply.xselection.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XSync(display, False);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return text.empty() ? 1 : 0;
  }
  return 1;
}
