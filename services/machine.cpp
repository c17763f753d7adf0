// The one display, keyboard and backend of the running reader, and the start of a session.
#include "services/machine.h"

#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/graphics_state.h"
#include "services/page_contract.h"
#include "services/services_state.h"

namespace qv {
namespace {

// Stands in until an entry point attaches a backend: nothing is shown, and a wait for a key
// ends the program as a used-up key script does, so nothing can block.
class DetachedBackend final : public Backend {
 public:
  void Step(const Display&, Keyboard&) override {}
  void WaitForKey(const Display&, Keyboard&) override { throw ReaderStop{ReaderStop::Kind::kScriptUsedUp, 0}; }
  void Poll(const Display&, Keyboard&) override {}
  void WaitWhilePaused(const Display&, Keyboard&) override { throw ReaderStop{ReaderStop::Kind::kScriptUsedUp, 0}; }
  void PaceDrawing(const Display&, Keyboard&, int) override {}
  void Bell() override {}
  double SecondsSinceMidnight() override { return 0; }
  void ShowFinalScreen(const Display&) override {}
};

Backend*& AttachedBackend() {
  static DetachedBackend detached;
  static Backend* backend = &detached;
  return backend;
}

}  // namespace

// The machine's parts are built on first use, inside main, rather than before it.
Display& TheDisplay() {
  static Display display = [] {
    Display fresh;
    fresh.ega_palette = kDefaultEgaPalette;
    return fresh;
  }();
  return display;
}

Keyboard& TheKeyboard() {
  static Keyboard keyboard;
  return keyboard;
}
Backend& TheBackend() { return *AttachedBackend(); }

void StartSession(Backend& backend) {
  AttachedBackend() = &backend;
  // A fresh display, with a new generation so that a backend never takes it for an old frame.
  Display& display = TheDisplay();
  const std::uint64_t generation = display.generation + 1;
  display = Display{};
  display.ega_palette = kDefaultEgaPalette;
  display.generation = generation;
  TheKeyboard() = Keyboard([] { TheBackend().Bell(); });
  Graphics() = GraphicsState{};
  Services() = ServicesState{};
  ForgetTextFile();
  ThePage() = PageState{};
}

}  // namespace qv
