#include "shell/machine.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
namespace {
Display g_display;
Keyboard g_keyboard;
Backend* g_backend = nullptr;
}  // namespace
Display& TheDisplay() { return g_display; }
Keyboard& TheKeyboard() { return g_keyboard; }
Backend& TheBackend() { return *g_backend; }
void StartSession(Backend& backend) { g_backend = &backend; }
}  // namespace qv
