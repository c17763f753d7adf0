// The one display, keyboard and backend of the running reader, and the start of a session.
#include "services/machine.h"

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

DetachedBackend g_detached;
Display g_display = [] {
  Display display;
  display.ega_palette = kDefaultEgaPalette;
  return display;
}();
Keyboard g_keyboard;
Backend* g_backend = &g_detached;

}  // namespace

Display& TheDisplay() { return g_display; }
Keyboard& TheKeyboard() { return g_keyboard; }
Backend& TheBackend() { return *g_backend; }

void StartSession(Backend& backend) {
  g_backend = &backend;
  // A fresh display, with a new generation so that a backend never takes it for an old frame.
  const std::uint64_t generation = g_display.generation + 1;
  g_display = Display{};
  g_display.ega_palette = kDefaultEgaPalette;
  g_display.generation = generation;
  g_keyboard = Keyboard([] { TheBackend().Bell(); });
  Graphics() = GraphicsState{};
  Services() = ServicesState{};
  ForgetTextFile();
  ThePage() = PageState{};
}

}  // namespace qv
