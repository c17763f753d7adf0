#include "shell/reader_state.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
ReaderState& State() { static ReaderState state; return state; }
void ResetReaderState() { State() = ReaderState{}; }
int RunReader() { return 0; }
void DrawPageFrame() {}
void ShowPageNumbers() {}
void DispatchPage() {}
void ShowIndexPage() {}
}  // namespace qv
