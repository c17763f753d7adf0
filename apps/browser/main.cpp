// The reader in a web page, started by the page when the reader is clicked. The reader itself
// shows its last screen (the closing screen, or "*Break*") through the backend; the page keeps it.
#include "platform/web/web_backend.h"
#include "reader/reader.h"

int main() {
  static qv::web::WebBackend backend;
  qv::StartReaderSession(backend);
  try {
    return qv::RunReader();
  } catch (const qv::ReaderStop& stop) {
    return stop.exit_code;  // a user break
  }
}
